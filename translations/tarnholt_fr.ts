<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AccessibleText</name>
    <message>
        <source>Compass: no item found</source>
        <translation>Boussole : aucun objet trouvé</translation>
    </message>
    <message>
        <source>Compass: item straight below</source>
        <translation>Boussole : objet juste en dessous</translation>
    </message>
    <message>
        <source>Compass: item straight above</source>
        <translation>Boussole : objet juste au-dessus</translation>
    </message>
    <message>
        <source>Compass: item where the player stands</source>
        <translation>Boussole : objet là où se tient le joueur</translation>
    </message>
    <message>
        <source>Compass: item to the east</source>
        <translation>Boussole : objet à l&apos;est</translation>
    </message>
    <message>
        <source>Compass: item to the north-east</source>
        <translation>Boussole : objet au nord-est</translation>
    </message>
    <message>
        <source>Compass: item to the north</source>
        <translation>Boussole : objet au nord</translation>
    </message>
    <message>
        <source>Compass: item to the north-west</source>
        <translation>Boussole : objet au nord-ouest</translation>
    </message>
    <message>
        <source>Compass: item to the west</source>
        <translation>Boussole : objet à l&apos;ouest</translation>
    </message>
    <message>
        <source>Compass: item to the south-west</source>
        <translation>Boussole : objet au sud-ouest</translation>
    </message>
    <message>
        <source>Compass: item to the south</source>
        <translation>Boussole : objet au sud</translation>
    </message>
    <message>
        <source>Compass: item to the south-east</source>
        <translation>Boussole : objet au sud-est</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>inconnu</translation>
    </message>
</context>
<context>
    <name>CoreWords</name>
    <message>
        <source>world</source>
        <translation>monde</translation>
    </message>
    <message>
        <source>item</source>
        <translation>objet</translation>
    </message>
    <message>
        <source>player character</source>
        <translation>joueur</translation>
    </message>
    <message>
        <source>player movement</source>
        <translation>déplacement du personnage</translation>
    </message>
    <message>
        <source>player&apos;s view</source>
        <translation>vue du personnage</translation>
    </message>
    <message>
        <source>3D object</source>
        <translation>objet 3D</translation>
    </message>
    <message>
        <source>light</source>
        <translation>lumière</translation>
    </message>
    <message>
        <source>flat</source>
        <translation>sprite</translation>
    </message>
    <message>
        <source>spell</source>
        <translation>sort</translation>
    </message>
    <message>
        <source>guild membership</source>
        <translation>appartenance à une guilde</translation>
    </message>
    <message>
        <source>disease or poison</source>
        <translation>maladie ou poison</translation>
    </message>
    <message>
        <source>quest data</source>
        <translation>données de quête</translation>
    </message>
    <message>
        <source>quest holder</source>
        <translation>porteur de quête</translation>
    </message>
    <message>
        <source>monster</source>
        <translation>monstre</translation>
    </message>
    <message>
        <source>soul-trap effect</source>
        <translation>piège d&apos;âme</translation>
    </message>
    <message>
        <source>trapped soul</source>
        <translation>âme piégée</translation>
    </message>
    <message>
        <source>options</source>
        <translation>options</translation>
    </message>
    <message>
        <source>logbook</source>
        <translation>journal de bord</translation>
    </message>
    <message>
        <source>bank accounts</source>
        <translation>comptes en banque</translation>
    </message>
    <message>
        <source>former class</source>
        <translation>ancienne classe</translation>
    </message>
    <message>
        <source>former guild</source>
        <translation>ancienne guilde</translation>
    </message>
    <message>
        <source>blessing</source>
        <translation>bénédiction</translation>
    </message>
    <message>
        <source>potion recipe</source>
        <translation>recette de potion</translation>
    </message>
    <message>
        <source>door</source>
        <translation>porte</translation>
    </message>
    <message>
        <source>treasure pile</source>
        <translation>tas de trésor</translation>
    </message>
    <message>
        <source>marker</source>
        <translation>repère</translation>
    </message>
    <message>
        <source>goods</source>
        <translation>marchandises</translation>
    </message>
    <message>
        <source>town block</source>
        <translation>pâté de maisons</translation>
    </message>
    <message>
        <source>nonworld</source>
        <translation>hors du monde</translation>
    </message>
    <message>
        <source>quest place</source>
        <translation>lieu de quête</translation>
    </message>
    <message>
        <source>quest person</source>
        <translation>personne de quête</translation>
    </message>
    <message>
        <source>hit effect</source>
        <translation>effet d&apos;impact</translation>
    </message>
    <message>
        <source>town block data</source>
        <translation>données de pâté de maisons</translation>
    </message>
    <message>
        <source>corpse</source>
        <translation>cadavre</translation>
    </message>
    <message>
        <source>person</source>
        <translation>personne</translation>
    </message>
    <message>
        <source>townsperson</source>
        <translation>citadin</translation>
    </message>
    <message>
        <source>dungeon block quarter</source>
        <translation>quart de bloc de donjon</translation>
    </message>
    <message>
        <source>automap</source>
        <translation>carte automatique</translation>
    </message>
    <message>
        <source>container</source>
        <translation>coffre</translation>
    </message>
    <message>
        <source>pedestrian</source>
        <translation>passant</translation>
    </message>
    <message>
        <source>item in repair</source>
        <translation>objet en réparation</translation>
    </message>
    <message>
        <source>rented-room loot pile</source>
        <translation>butin de chambre louée</translation>
    </message>
    <message>
        <source>stored building</source>
        <translation>bâtiment enregistré</translation>
    </message>
    <message>
        <source>random creature marker</source>
        <translation>repère de créature aléatoire</translation>
    </message>
    <message>
        <source>fixed creature marker</source>
        <translation>repère de créature fixe</translation>
    </message>
    <message>
        <source>(not a record)</source>
        <translation>(pas une fiche)</translation>
    </message>
    <message>
        <source>item carried by you</source>
        <translation>objet sur vous</translation>
    </message>
    <message>
        <source>item carried by a monster</source>
        <translation>objet d&apos;un monstre</translation>
    </message>
    <message>
        <source>item in a treasure pile</source>
        <translation>objet dans un tas de trésor</translation>
    </message>
    <message>
        <source>item at a marker</source>
        <translation>objet à un repère</translation>
    </message>
    <message>
        <source>item among goods</source>
        <translation>objet parmi des marchandises</translation>
    </message>
    <message>
        <source>item on a corpse</source>
        <translation>objet sur un cadavre</translation>
    </message>
    <message>
        <source>item carried by a person</source>
        <translation>objet d&apos;une personne</translation>
    </message>
    <message>
        <source>item carried by a townsperson</source>
        <translation>objet d&apos;un citadin</translation>
    </message>
    <message>
        <source>item in a container</source>
        <translation>objet dans un coffre</translation>
    </message>
    <message>
        <source>item in a rented room</source>
        <translation>objet dans une chambre louée</translation>
    </message>
    <message>
        <source>item carried by a quest person</source>
        <translation>objet d&apos;une personne de quête</translation>
    </message>
    <message>
        <source>item in your wagon</source>
        <translation>objet dans votre chariot</translation>
    </message>
    <message>
        <source>item in your house</source>
        <translation>objet dans votre maison</translation>
    </message>
    <message>
        <source>item on your ship</source>
        <translation>objet sur votre navire</translation>
    </message>
    <message>
        <source>item in your tavern room</source>
        <translation>objet dans votre chambre</translation>
    </message>
    <message>
        <source>item left for repair</source>
        <translation>objet laissé en réparation</translation>
    </message>
    <message>
        <source>You carry it</source>
        <translation>Vous le portez</translation>
    </message>
    <message>
        <source>You carry</source>
        <translation>Vous portez</translation>
    </message>
    <message>
        <source>In your wagon</source>
        <translation>Dans votre chariot</translation>
    </message>
    <message>
        <source>In your house</source>
        <translation>Dans votre maison</translation>
    </message>
    <message>
        <source>On your ship</source>
        <translation>Sur votre navire</translation>
    </message>
    <message>
        <source>In your tavern room</source>
        <translation>Dans votre chambre</translation>
    </message>
    <message>
        <source>Left for repair</source>
        <translation>Laissé en réparation</translation>
    </message>
    <message>
        <source>place</source>
        <translation>lieu</translation>
    </message>
    <message>
        <source>rewarded</source>
        <translation>récompensée</translation>
    </message>
    <message>
        <source>not rewarded</source>
        <translation>non récompensée</translation>
    </message>
    <message>
        <source>the search text holds a control character, which no item&apos;s name has; type the name&apos;s letters</source>
        <translation>le texte cherché contient un caractère de contrôle, qu&apos;aucun nom d&apos;objet ne contient ; tapez les lettres du nom</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <comment>where the player keeps them: their names</comment>
        <translation>%1 : %2.</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the names of kept things</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>carried by you</source>
        <translation>sur vous</translation>
    </message>
    <message>
        <source>carried by a monster</source>
        <translation>porté par un monstre</translation>
    </message>
    <message>
        <source>in a treasure pile</source>
        <translation>dans un tas de trésor</translation>
    </message>
    <message>
        <source>at a marker</source>
        <translation>à un repère</translation>
    </message>
    <message>
        <source>among goods</source>
        <translation>parmi des marchandises</translation>
    </message>
    <message>
        <source>on a corpse</source>
        <translation>sur un cadavre</translation>
    </message>
    <message>
        <source>carried by a person</source>
        <translation>porté par une personne</translation>
    </message>
    <message>
        <source>carried by a townsperson</source>
        <translation>porté par un citadin</translation>
    </message>
    <message>
        <source>in a container</source>
        <translation>dans un coffre</translation>
    </message>
    <message>
        <source>in a rented room</source>
        <translation>dans une chambre louée</translation>
    </message>
    <message>
        <source>carried by a quest person</source>
        <translation>porté par une personne de quête</translation>
    </message>
    <message>
        <source>in your wagon</source>
        <translation>dans votre chariot</translation>
    </message>
    <message>
        <source>in your house</source>
        <translation>dans votre maison</translation>
    </message>
    <message>
        <source>on your ship</source>
        <translation>sur votre navire</translation>
    </message>
    <message>
        <source>in your tavern room</source>
        <translation>dans votre chambre</translation>
    </message>
    <message>
        <source>left for repair</source>
        <translation>laissé en réparation</translation>
    </message>
</context>
<context>
    <name>Directions</name>
    <message>
        <source>Go</source>
        <comment>the first word of a direction line: Go East 900</comment>
        <translation>Vers</translation>
    </message>
    <message>
        <source>East</source>
        <translation>l&apos;Est</translation>
    </message>
    <message>
        <source>West</source>
        <translation>l&apos;Ouest</translation>
    </message>
    <message>
        <source>North</source>
        <translation>le Nord</translation>
    </message>
    <message>
        <source>South</source>
        <translation>le Sud</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>le bas</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>le haut</translation>
    </message>
    <message>
        <source>Go East-West ?</source>
        <translation>Vers Est-Ouest ?</translation>
    </message>
    <message>
        <source>Go North-South ?</source>
        <translation>Vers Nord-Sud ?</translation>
    </message>
    <message>
        <source>Go Up-Down ?</source>
        <translation>Vers Haut-Bas ?</translation>
    </message>
    <message>
        <source>East %1</source>
        <translation>Est %1</translation>
    </message>
    <message>
        <source>West %1</source>
        <translation>Ouest %1</translation>
    </message>
    <message>
        <source>North %1</source>
        <translation>Nord %1</translation>
    </message>
    <message>
        <source>South %1</source>
        <translation>Sud %1</translation>
    </message>
    <message>
        <source>Down %1</source>
        <translation>Bas %1</translation>
    </message>
    <message>
        <source>Up %1</source>
        <translation>Haut %1</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <comment>the way on each axis: East 2048, South 0, Up 256</comment>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>at the same spot as you</source>
        <translation>au même endroit que vous</translation>
    </message>
    <message>
        <source>straight below you</source>
        <translation>juste en dessous de vous</translation>
    </message>
    <message>
        <source>straight above you</source>
        <translation>juste au-dessus de vous</translation>
    </message>
    <message>
        <source>less than 0.1 blocks away</source>
        <translation>à moins de 0,1 bloc</translation>
    </message>
    <message numerus="yes">
        <source>about %1 blocks away</source>
        <translation>
            <numerusform>à environ %1 bloc</numerusform>
            <numerusform>à environ %1 blocs</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ItemFacts</name>
    <message>
        <source>its own position is 0,0,0: measured to its holder, assumed to lie where it lies</source>
        <translation>sa propre position est 0,0,0 : mesurée jusqu’à son porteur, supposé se trouver au même endroit</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1; its own position is %2,%3,%4</source>
        <translation>%1 ; sa propre position est %2,%3,%4</translation>
    </message>
    <message>
        <source>a name only</source>
        <translation>un nom seulement</translation>
    </message>
    <message>
        <source>quest %1, listed from the save&apos;s own data</source>
        <translation>%1 (quête), listé d&apos;après les données brutes</translation>
    </message>
    <message>
        <source>%1, listed from the save&apos;s own data</source>
        <translation>%1, listé d&apos;après les données brutes</translation>
    </message>
    <message>
        <source>quest %1</source>
        <translation>%1 (quête)</translation>
    </message>
    <message>
        <source>a name only: no thing of this save holds it, so its position is only a guess</source>
        <translation>un nom seulement : aucun élément de cette sauvegarde ne le porte, sa position n&apos;est donc qu&apos;une estimation</translation>
    </message>
    <message>
        <source>listed from the save&apos;s own data: its name is not stored as the others are</source>
        <translation>listé d&apos;après les données propres de la sauvegarde : son nom n&apos;est pas enregistré comme les autres</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <comment>what it is; the quest that uses it</comment>
        <translation>%1 ; %2</translation>
    </message>
    <message>
        <source>Directions to its holder: %1</source>
        <translation>Direction jusqu&apos;à son porteur : %1</translation>
    </message>
    <message>
        <source>Letter case counts: the list has “%1”.</source>
        <translation>La casse compte : la liste contient « %1 ».</translation>
    </message>
</context>
<context>
    <name>MapWords</name>
    <message>
        <source>You, facing north</source>
        <translation>Vous, face au nord</translation>
    </message>
    <message>
        <source>You, facing north-east</source>
        <translation>Vous, face au nord-est</translation>
    </message>
    <message>
        <source>You, facing east</source>
        <translation>Vous, face à l&apos;est</translation>
    </message>
    <message>
        <source>You, facing south-east</source>
        <translation>Vous, face au sud-est</translation>
    </message>
    <message>
        <source>You, facing south</source>
        <translation>Vous, face au sud</translation>
    </message>
    <message>
        <source>You, facing south-west</source>
        <translation>Vous, face au sud-ouest</translation>
    </message>
    <message>
        <source>You, facing west</source>
        <translation>Vous, face à l&apos;ouest</translation>
    </message>
    <message>
        <source>You, facing north-west</source>
        <translation>Vous, face au nord-ouest</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Vous</translation>
    </message>
    <message>
        <source>%1, in block %2,%3</source>
        <translation>%1, dans le bloc %2,%3</translation>
    </message>
    <message>
        <source>%1, outside the dungeon&apos;s blocks, at block %2,%3</source>
        <translation>%1, hors des blocs du donjon, au bloc %2,%3</translation>
    </message>
    <message>
        <source>in your block</source>
        <translation>dans votre bloc</translation>
    </message>
    <message numerus="yes">
        <source>%n blocks north of you</source>
        <translation>
            <numerusform>%n bloc au nord de vous</numerusform>
            <numerusform>%n blocs au nord de vous</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n blocks south of you</source>
        <translation>
            <numerusform>%n bloc au sud de vous</numerusform>
            <numerusform>%n blocs au sud de vous</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n blocks east of you</source>
        <translation>
            <numerusform>%n bloc à l&apos;est de vous</numerusform>
            <numerusform>%n blocs à l&apos;est de vous</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n blocks west of you</source>
        <translation>
            <numerusform>%n bloc à l&apos;ouest de vous</numerusform>
            <numerusform>%n blocs à l&apos;ouest de vous</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n blocks north</source>
        <translation>
            <numerusform>%n bloc au nord</numerusform>
            <numerusform>%n blocs au nord</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n blocks south</source>
        <translation>
            <numerusform>%n bloc au sud</numerusform>
            <numerusform>%n blocs au sud</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n blocks east</source>
        <translation>
            <numerusform>%n bloc à l&apos;est</numerusform>
            <numerusform>%n blocs à l&apos;est</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n blocks west</source>
        <translation>
            <numerusform>%n bloc à l&apos;ouest</numerusform>
            <numerusform>%n blocs à l&apos;ouest</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2 of you</source>
        <comment>2 blocks south and 1 block east of you</comment>
        <translation>%1 et %2 de vous</translation>
    </message>
    <message>
        <source>on your level</source>
        <translation>à votre niveau</translation>
    </message>
    <message numerus="yes">
        <source>%n units below, on your level</source>
        <translation>
            <numerusform>%n unité plus bas, à votre niveau</numerusform>
            <numerusform>%n unités plus bas, à votre niveau</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n units above, on your level</source>
        <translation>
            <numerusform>%n unité plus haut, à votre niveau</numerusform>
            <numerusform>%n unités plus haut, à votre niveau</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n units below</source>
        <translation>
            <numerusform>%n unité plus bas</numerusform>
            <numerusform>%n unités plus bas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n units above</source>
        <translation>
            <numerusform>%n unité plus haut</numerusform>
            <numerusform>%n unités plus haut</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %n levels down</source>
        <translation>
            <numerusform>%1, %n niveau plus bas</numerusform>
            <numerusform>%1, %n niveaux plus bas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %n levels up</source>
        <translation>
            <numerusform>%1, %n niveau plus haut</numerusform>
            <numerusform>%1, %n niveaux plus haut</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2, %3, %4</source>
        <comment>name: the way, the height, the distance</comment>
        <translation>%1 : %2, %3, %4</translation>
    </message>
    <message>
        <source>Last found, %1</source>
        <translation>Dernier trouvé, %1</translation>
    </message>
    <message>
        <source>Shown, %1</source>
        <translation>Affiché, %1</translation>
    </message>
    <message>
        <source>%1, outside the dungeon&apos;s blocks</source>
        <translation>%1, hors des blocs du donjon</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <comment>the mark&apos;s words; its kind</comment>
        <translation>%1 ; %2</translation>
    </message>
    <message>
        <source>%1; a quest thing</source>
        <translation>%1 ; un élément de quête</translation>
    </message>
    <message>
        <source>%1, a quest thing</source>
        <translation>%1, un élément de quête</translation>
    </message>
</context>
<context>
    <name>Places</name>
    <message>
        <source>in a dungeon</source>
        <translation>dans un donjon</translation>
    </message>
    <message>
        <source>In a dungeon</source>
        <translation>Dans un donjon</translation>
    </message>
    <message>
        <source>in the wilderness</source>
        <translation>en pleine nature</translation>
    </message>
    <message>
        <source>In the wilderness</source>
        <translation>En pleine nature</translation>
    </message>
    <message>
        <source>outside</source>
        <translation>dehors</translation>
    </message>
    <message>
        <source>Outside</source>
        <translation>Dehors</translation>
    </message>
    <message>
        <source>in a building</source>
        <translation>dans un bâtiment</translation>
    </message>
    <message>
        <source>In a building</source>
        <translation>Dans un bâtiment</translation>
    </message>
    <message>
        <source>somewhere the save does not name</source>
        <translation>quelque part que la sauvegarde ne nomme pas</translation>
    </message>
    <message>
        <source>Somewhere the save does not name</source>
        <translation>Quelque part que la sauvegarde ne nomme pas</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <comment>where: the place&apos;s name, its region</comment>
        <translation>%1 : %2, %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>where: the place&apos;s name</comment>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>where, the region</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>The map draws dungeons; this save is %1</source>
        <translation>La carte montre les donjons ; cette sauvegarde est %1</translation>
    </message>
    <message>
        <source>The map needs the game&apos;s ARENA2 folder beside the saves</source>
        <translation>La carte a besoin du dossier ARENA2 du jeu à côté des sauvegardes</translation>
    </message>
    <message>
        <source>%1 (%2: %3)</source>
        <comment>why there is no map (the file: why it did not open)</comment>
        <translation>%1 (%2 : %3)</translation>
    </message>
    <message>
        <source>The save names no dungeon</source>
        <translation>La sauvegarde ne nomme aucun donjon</translation>
    </message>
</context>
<context>
    <name>QuestWords</name>
    <message>
        <source>faction %1 (not in SAVEVARS.DAT)</source>
        <translation>faction %1 (absente de SAVEVARS.DAT)</translation>
    </message>
    <message>
        <source>faction %1 (SAVEVARS.DAT does not read)</source>
        <translation>faction %1 (SAVEVARS.DAT ne se lit pas)</translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>(sans nom)</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, in %2</source>
        <comment>the faction, in the place</comment>
        <translation>%1, à %2</translation>
    </message>
    <message>
        <source>A quest in %1</source>
        <translation>Une quête à %1</translation>
    </message>
    <message>
        <source>Quest %1</source>
        <translation>Quête %1</translation>
    </message>
    <message>
        <source>for quest %1</source>
        <translation>pour la quête %1</translation>
    </message>
    <message>
        <source>for “%1” (%2)</source>
        <translation>pour « %1 » (%2)</translation>
    </message>
</context>
<context>
    <name>QuietView</name>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>SaveEntryDelegate</name>
    <message>
        <source>Saved %1 at %2</source>
        <comment>the date, the time</comment>
        <translation>Sauvegardé le %1 à %2</translation>
    </message>
</context>
<context>
    <name>SpokenCells</name>
    <message>
        <source>row %1 of %2</source>
        <translation>ligne %1 sur %2</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>vide</translation>
    </message>
</context>
<context>
    <name>SpokenWords</name>
    <message>
        <source>%1&apos;s position unknown</source>
        <translation>Position de %1 inconnue</translation>
    </message>
    <message>
        <source>%1 at east-west %2, north-south %3, up-down %4</source>
        <translation>%1 en est-ouest %2, nord-sud %3, haut-bas %4</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Joueur</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <comment>the way; the distance</comment>
        <translation>%1 ; %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a button, and why it can or cannot act</comment>
        <translation>%1 : %2</translation>
    </message>
</context>
<context>
    <name>StatusLightWords</name>
    <message>
        <source>Working, please wait</source>
        <translation>En cours, veuillez patienter</translation>
    </message>
    <message>
        <source>Ready: %1</source>
        <translation>Prêt : %1</translation>
    </message>
    <message>
        <source>Not ready: %1</source>
        <translation>Pas prêt : %1</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Patience</translation>
    </message>
</context>
<context>
    <name>StatusWords</name>
    <message>
        <source>; &apos;%1&apos; found again</source>
        <translation>; « %1 » retrouvé</translation>
    </message>
    <message>
        <source>; &apos;%1&apos; is no longer where it was</source>
        <translation>; « %1 » n&apos;est plus là où il était</translation>
    </message>
    <message>
        <source>; &apos;%1&apos; is back, and shown</source>
        <translation>; « %1 » est de retour, et affiché</translation>
    </message>
    <message>
        <source>; position read</source>
        <translation>; position lue</translation>
    </message>
    <message>
        <source>; position re-read</source>
        <translation>; position relue</translation>
    </message>
    <message>
        <source>; position re-read and searched again</source>
        <translation>; position relue et recherche refaite</translation>
    </message>
    <message>
        <source>; position re-read and items listed again</source>
        <translation>; position relue et objets listés à nouveau</translation>
    </message>
    <message>
        <source>; position re-read, items listed and searched again</source>
        <translation>; position relue, objets listés à nouveau et recherche refaite</translation>
    </message>
    <message>
        <source>; the chosen slot holds no saved game</source>
        <translation>; l&apos;emplacement choisi ne contient aucune sauvegarde</translation>
    </message>
    <message>
        <source>; items listed again</source>
        <translation>; objets listés à nouveau</translation>
    </message>
    <message>
        <source>; searched again</source>
        <translation>; recherche refaite</translation>
    </message>
    <message>
        <source>; items listed and searched again</source>
        <translation>; objets listés à nouveau et recherche refaite</translation>
    </message>
    <message>
        <source>slot %1 &apos;%2&apos;</source>
        <translation>emplacement %1 « %2 »</translation>
    </message>
    <message>
        <source>; no save written since</source>
        <translation>; aucune sauvegarde écrite depuis</translation>
    </message>
    <message>
        <source>; written since: %1</source>
        <translation>; écrites depuis : %1</translation>
    </message>
    <message>
        <source>Saved games read again at %1</source>
        <translation>Sauvegardes relues à %1</translation>
    </message>
    <message>
        <source>Saved games</source>
        <translation>Sauvegardes</translation>
    </message>
    <message>
        <source>Save &apos;%1&apos;</source>
        <translation>Sauvegarde « %1 »</translation>
    </message>
    <message>
        <source>Slot %1</source>
        <translation>Emplacement %1</translation>
    </message>
    <message>
        <source>%1 changed at %2</source>
        <translation>%1 modifié à %2</translation>
    </message>
    <message>
        <source>Slot %1 &apos;%2&apos; saved at %3: now shown</source>
        <translation>Emplacement %1 « %2 » sauvegardé à %3 : affiché maintenant</translation>
    </message>
    <message>
        <source>Save &apos;%1&apos; is still being written (%2); showing the last reading until it reads whole</source>
        <translation>La sauvegarde « %1 » est encore en cours d&apos;écriture (%2) ; la dernière lecture reste affichée jusqu&apos;à ce qu&apos;elle se lise entière</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Finds the object of a Daggerfall quest in a saved game.</source>
        <translation>Trouve l&apos;objet d&apos;une quête de Daggerfall dans une sauvegarde.</translation>
    </message>
    <message>
        <source>The game&apos;s DAGGER folder, or the folder it is installed in.</source>
        <translation>Le dossier DAGGER du jeu, ou le dossier où il est installé.</translation>
    </message>
</context>
<context>
    <name>tarnholt</name>
    <message>
        <source>Tarnholt</source>
        <translation>Tarnholt</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
</context>
<context>
    <name>tarnholt::CompassWidget</name>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>North is up (N). The red needle points to the found thing; a silver dot is a listed thing, a large yellow dot a quest&apos;s thing, a yellow ring a quest&apos;s person. The farthest dot lies just inside the rim. Point at a dot to see what it is.</source>
        <translation>Le nord est en haut (N). L&apos;aiguille rouge pointe vers l&apos;élément trouvé ; un point argenté est un élément listé, un gros point jaune un élément de quête, un anneau jaune une personne de quête. Le point le plus éloigné se trouve juste à l&apos;intérieur du bord. Survolez un point pour voir ce que c&apos;est.</translation>
    </message>
    <message>
        <source>about %1 blocks away, where its holder is</source>
        <translation>à environ %1 blocs, là où est son porteur</translation>
    </message>
    <message>
        <source>%1 blocks away</source>
        <translation>à %1 blocs</translation>
    </message>
    <message>
        <source>%1
a quest&apos;s person
%2</source>
        <translation>%1
une personne de quête
%2</translation>
    </message>
    <message>
        <source>%1
%2, for a quest
%3</source>
        <translation>%1
%2, pour une quête
%3</translation>
    </message>
    <message>
        <source>%1
%2
%3</source>
        <translation>%1
%2
%3</translation>
    </message>
</context>
<context>
    <name>tarnholt::CoordinatePanel</name>
    <message>
        <source>East-West</source>
        <translation>Est-Ouest</translation>
    </message>
    <message>
        <source>Up-Down</source>
        <translation>Haut-Bas</translation>
    </message>
    <message>
        <source>North-South</source>
        <translation>Nord-Sud</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Joueur</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Objet</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Positions</source>
        <translation>Positions</translation>
    </message>
    <message>
        <source>Item last found</source>
        <translation>Dernier objet trouvé</translation>
    </message>
    <message>
        <source>Player east-west</source>
        <translation>Joueur est-ouest</translation>
    </message>
    <message>
        <source>Player north-south</source>
        <translation>Joueur nord-sud</translation>
    </message>
    <message>
        <source>Player up-down</source>
        <translation>Joueur haut-bas</translation>
    </message>
    <message>
        <source>Item east-west</source>
        <translation>Objet est-ouest</translation>
    </message>
    <message>
        <source>Item north-south</source>
        <translation>Objet nord-sud</translation>
    </message>
    <message>
        <source>Item up-down</source>
        <translation>Objet haut-bas</translation>
    </message>
    <message>
        <source>Item last found, east-west</source>
        <translation>Dernier objet trouvé, est-ouest</translation>
    </message>
    <message>
        <source>Item last found, north-south</source>
        <translation>Dernier objet trouvé, nord-sud</translation>
    </message>
    <message>
        <source>Item last found, up-down</source>
        <translation>Dernier objet trouvé, haut-bas</translation>
    </message>
    <message>
        <source>Player</source>
        <comment>the heading of the player&apos;s row</comment>
        <translation>Vous</translation>
    </message>
    <message>
        <source>Item</source>
        <comment>the heading of the item&apos;s row</comment>
        <translation>Objet</translation>
    </message>
</context>
<context>
    <name>tarnholt::DirectionsPanel</name>
    <message>
        <source>How far east or west the item lies</source>
        <translation>À quelle distance à l&apos;est ou à l&apos;ouest se trouve l&apos;objet</translation>
    </message>
    <message>
        <source>How far north or south the item lies</source>
        <translation>À quelle distance au nord ou au sud se trouve l&apos;objet</translation>
    </message>
    <message>
        <source>How far up or down the item lies</source>
        <translation>À quelle distance en haut ou en bas se trouve l&apos;objet</translation>
    </message>
    <message>
        <source>East-West ?</source>
        <translation>Est-Ouest ?</translation>
    </message>
    <message>
        <source>North- South ?</source>
        <translation>Nord- Sud ?</translation>
    </message>
    <message>
        <source>Up-Down ?</source>
        <translation>Haut-Bas ?</translation>
    </message>
</context>
<context>
    <name>tarnholt::DungeonMapPanel</name>
    <message>
        <source>&amp;Marks on the map:</source>
        <translation>&amp;Repères sur la carte :</translation>
    </message>
</context>
<context>
    <name>tarnholt::DungeonMapWidget</name>
    <message>
        <source>You (the way you face)</source>
        <translation>Vous (là où vous regardez)</translation>
    </message>
    <message>
        <source>Starting block</source>
        <translation>Bloc de départ</translation>
    </message>
    <message>
        <source>Shown thing</source>
        <translation>Élément affiché</translation>
    </message>
    <message>
        <source>Quest thing</source>
        <translation>Élément de quête</translation>
    </message>
    <message>
        <source>Near thing</source>
        <translation>Élément proche</translation>
    </message>
    <message>
        <source>On your level</source>
        <translation>À votre niveau</translation>
    </message>
    <message>
        <source>No map: choose a save in a dungeon</source>
        <translation>Pas de carte : choisissez une sauvegarde dans un donjon</translation>
    </message>
    <message>
        <source>Dungeon map: %1</source>
        <translation>Carte du donjon : %1</translation>
    </message>
    <message>
        <source>Dungeon map of %1</source>
        <translation>Carte du donjon de %1</translation>
    </message>
    <message numerus="yes">
        <source>%n blocks, north up, %1 marks. Page Down and Page Up go through the marks, Enter leads to one; plus and minus zoom, the arrows pan, 0 fits the map.</source>
        <translation>
            <numerusform>%n bloc, nord en haut, %1 repères. Page suivante et Page précédente parcourent les repères, Entrée mène à l’un d’eux ; plus et moins zooment, les flèches déplacent, 0 ajuste la carte.</numerusform>
            <numerusform>%n blocs, nord en haut, %1 repères. Page suivante et Page précédente parcourent les repères, Entrée mène à l’un d’eux ; plus et moins zooment, les flèches déplacent, 0 ajuste la carte.</numerusform>
        </translation>
    </message>
    <message>
        <source>a quest thing</source>
        <translation>un élément de quête</translation>
    </message>
    <message>
        <source>last found</source>
        <translation>dernier trouvé</translation>
    </message>
    <message>
        <source>shown</source>
        <translation>affiché</translation>
    </message>
    <message>
        <source>Outside the dungeon&apos;s blocks</source>
        <translation>Hors des blocs du donjon</translation>
    </message>
    <message>
        <source>Block %1,%2 (%3)</source>
        <translation>Bloc %1,%2 (%3)</translation>
    </message>
    <message>
        <source>%1 — north up</source>
        <translation>%1 — nord en haut</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Départ</translation>
    </message>
    <message>
        <source>%1, a quest thing</source>
        <translation>%1, un élément de quête</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <comment>its kind; shown or last found</comment>
        <translation>%1 ; %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>the distance, the way across the blocks</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, the starting block</source>
        <translation>%1, le bloc de départ</translation>
    </message>
    <message>
        <source>%1; its plan could not be read</source>
        <translation>%1 ; son plan n&apos;a pas pu être lu</translation>
    </message>
    <message>
        <source>↑2 levels above</source>
        <translation>↑2 niveaux plus haut</translation>
    </message>
    <message>
        <source>↓1 level below</source>
        <translation>↓1 niveau plus bas</translation>
    </message>
</context>
<context>
    <name>tarnholt::HelpWindow</name>
    <message>
        <source>Tarnholt</source>
        <translation>Tarnholt</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>USING THIS PROGRAM IS CHEATING AND MAY RUIN A LOT OF THE FUN OF Daggerfall.</source>
        <translation>UTILISER CE PROGRAMME, C’EST TRICHER, ET CELA PEUT GÂCHER UNE BONNE PARTIE DU PLAISIR DE Daggerfall.</translation>
    </message>
    <message>
        <source>Press Game folder… (Ctrl+O) once and choose the main Daggerfall directory, the DAGGER folder that holds the save folders SAVE0 to SAVE5, or the folder the game is installed in. Tarnholt remembers it, and reads your saves again by itself each time the game saves (F5 or ReRead reads them at once). Tarnholt will frequently help locate the object of a quest in a dungeon, giving you both the direction and the distance to the object.</source>
        <translation>Appuyez une fois sur Dossier… (Ctrl+O) et choisissez le répertoire principal de Daggerfall, le dossier DAGGER qui contient les dossiers de sauvegarde SAVE0 à SAVE5, ou le dossier où le jeu est installé. Tarnholt s&apos;en souvient et relit vos sauvegardes de lui-même chaque fois que le jeu sauvegarde (F5 ou Relire les lit tout de suite). Tarnholt aide souvent à localiser l&apos;objet d&apos;une quête dans un donjon, en vous donnant à la fois la direction et la distance jusqu&apos;à lui.</translation>
    </message>
    <message>
        <source>The names of your saved games appear in the list at the upper right; the line under the coordinates says where the chosen save&apos;s player is, and each save&apos;s tooltip says it too. Click one to choose it. The Find Items button then lists the possible objects in that save game. Right after you enter a dungeon the list is short; it grows as objects pile up, for example on dead monsters. Click an object in the Possible Quest Items list to copy it to the search box, or type a few letters of its name into the search box instead (Ctrl+F goes there; this is case sensitive!).</source>
        <translation>Les noms de vos sauvegardes apparaissent dans la liste en haut à droite ; la ligne sous les coordonnées indique où se trouve le joueur de la sauvegarde choisie, et l&apos;info-bulle de chaque sauvegarde le dit aussi. Cliquez sur l&apos;une pour la choisir. Le bouton Lister les objets liste alors les objets possibles de cette sauvegarde. Juste après votre entrée dans un donjon, la liste est courte ; elle s&apos;allonge à mesure que les objets s&apos;accumulent, par exemple sur les monstres morts. Cliquez sur un objet de la liste Objets de quête possibles pour le copier dans le champ de recherche, ou tapez plutôt quelques lettres de son nom dans le champ de recherche (Ctrl+F y mène ; la casse compte !).</translation>
    </message>
    <message>
        <source>The Search button looks for the item and shows its full name under the search box: a search for &quot;Long&quot; shows &quot;Longsword&quot; or &quot;Long shirt&quot;, for example. The compass points toward the object, and the distances North-South, East-West and Up-Down are given. Levels are 256 units apart, and a larger Up-Down value lies lower: with the player at 512, an item at 540 lies a little below, and the directions read &quot;Go Down 28&quot;. The Again button searches farther in the file for the quest item; when it finds nothing more, the last position found stays, dimmed. F1 opens this help, Esc closes it, Ctrl+Q quits.</source>
        <translation>Le bouton Pister recherche l&apos;objet et affiche son nom complet sous le champ de recherche : une recherche de « Long » affiche par exemple « Longsword » ou « Long shirt », tels que la sauvegarde écrit les noms. La boussole pointe vers l&apos;objet, et les distances Nord-Sud, Est-Ouest et Haut-Bas sont données. Les niveaux sont espacés de 256 unités, et une valeur Haut-Bas plus grande est plus basse : avec le joueur à 512, un objet à 540 se trouve un peu plus bas, et la direction indique « Vers le bas 28 ». Le bouton Suite cherche plus loin dans le fichier l&apos;objet de quête ; quand il ne trouve plus rien, la dernière position trouvée reste affichée, atténuée. F1 ouvre cette aide, Échap la ferme, Ctrl+Q quitte.</translation>
    </message>
    <message>
        <source>A green caption with a tick (Search ✓) means a search can start; a red one with a cross (Search ✗) that it cannot, or that the last search found nothing. The button&apos;s tooltip says which; a button that cannot act at all is greyed.</source>
        <translation>Un libellé vert avec une coche (Pister ✓) signifie qu&apos;une recherche peut commencer ; un rouge avec une croix (Pister ✗), qu&apos;elle ne le peut pas, ou que la dernière recherche n&apos;a rien trouvé. L&apos;info-bulle du bouton dit lequel ; un bouton qui ne peut rien faire du tout est grisé.</translation>
    </message>
    <message>
        <source>The list of items has three columns: Name; Kind, what the save says the name is (an item, an item in a chest or on a monster, a monster, or a name the save lists no thing for); and Blocks, how far away it lies across the map, &quot;~&quot; where it is measured to the thing that holds it. Click a heading to sort by it, again to reverse, a third time for file order. A bold row is marked as the object of a quest; a grey one belongs to no thing; an italic one was listed from the save&apos;s own data. Show only items hides every row that is no item. The row of the thing shown is highlighted.</source>
        <translation>La liste des objets a trois colonnes : Nom ; Type, ce que la sauvegarde dit du nom (un objet, un objet dans un coffre ou sur un monstre, un monstre, ou un nom pour lequel la sauvegarde ne liste aucun élément) ; et Blocs, à quelle distance il se trouve sur la carte, « ~ » quand elle est mesurée jusqu&apos;à l&apos;élément qui le tient. Cliquez sur un en-tête pour trier selon lui, à nouveau pour inverser, une troisième fois pour l&apos;ordre du fichier. Une ligne en gras est marquée comme objet d&apos;une quête ; une ligne grise n&apos;appartient à aucun élément ; une ligne en italique a été listée d&apos;après les données propres de la sauvegarde. Objets seulement masque chaque ligne qui n&apos;est pas un objet. La ligne de l&apos;élément affiché est mise en évidence.</translation>
    </message>
    <message>
        <source>Enter or a double-click on a row leads straight to that very row, even when another thing has the same name; Search does the same after a click on a row. A thing inside a chest or carried by a monster leads to its holder, and the line under its name says so. The dots on the compass are the listed items, a bigger bright dot a quest&apos;s; the map fits them, the farthest just inside the rim. When the game saves, Tarnholt finds the same thing again, or says it is gone, and finds it again when it is back. Each saved game shows when it was saved; when the game saves into another slot, that save is shown, as you are playing it. The line at the foot of the window says what was read on its own, or by ReRead, and when.</source>
        <translation>Entrée ou un double-clic sur une ligne mène directement à cette ligne précise, même quand un autre élément porte le même nom ; Pister fait de même après un clic sur une ligne. Un élément dans un coffre ou porté par un monstre mène à son porteur, et la ligne sous son nom le dit. Les points de la boussole sont les objets listés, un point plus gros et plus vif celui d&apos;une quête ; la boussole les ajuste, le plus éloigné juste à l&apos;intérieur du bord. Quand le jeu sauvegarde, Tarnholt retrouve le même élément, ou dit qu&apos;il a disparu, et le retrouve quand il revient. Chaque sauvegarde indique quand elle a été faite ; quand le jeu sauvegarde dans un autre emplacement, c&apos;est cette sauvegarde qui est affichée, puisque vous y jouez. La ligne au pied de la fenêtre dit ce qui a été lu de soi-même, ou par Relire, et quand.</translation>
    </message>
    <message>
        <source>The Quests… button (Alt+Q) opens the quests of the chosen save in a window of its own beside this one: each quest by its faction and the place of its latest journal entry, with its code and whether it is rewarded, and the items, people and places it uses, with what each is, how many blocks away it lies and the way there; below them the chosen quest&apos;s journal, newest first. Double-click a thing, or choose it and press Enter or Lead to it, and the main window leads to that very thing, even where another has the same name. A found item a quest uses names that quest under its name.</source>
        <translation>Le bouton Quêtes… (Alt+Q) ouvre les quêtes de la sauvegarde choisie dans une fenêtre à part, à côté de celle-ci : chaque quête par sa faction et le lieu de sa dernière entrée de journal, avec son code et si elle est récompensée, et les objets, personnes et lieux qu&apos;elle utilise, avec ce qu&apos;est chacun, à combien de blocs il se trouve et le chemin pour y aller ; en dessous, le journal de la quête choisie, les entrées les plus récentes d&apos;abord. Double-cliquez sur un élément, ou choisissez-le et appuyez sur Entrée ou Y mener, et la fenêtre principale mène à cet élément précis, même si un autre porte le même nom. Un objet trouvé qu&apos;une quête utilise nomme cette quête sous son nom.</translation>
    </message>
    <message>
        <source>The Map… button (Alt+M, Ctrl+M) opens the chosen save&apos;s dungeon in a window of its own: its blocks, you, the thing shown and every quest and near thing, coloured by height. Enter on a thing&apos;s mark leads to it. It needs the game&apos;s ARENA2 folder beside the saves.</source>
        <translation>Le bouton Carte… (Alt+T, Ctrl+M) ouvre le donjon de la sauvegarde choisie dans une fenêtre à part : ses blocs, vous, l&apos;élément affiché et chaque élément de quête et proche, colorés selon la hauteur. Entrée sur le repère d&apos;un élément y mène. Elle a besoin du dossier ARENA2 du jeu à côté des sauvegardes.</translation>
    </message>
    <message>
        <source>Have fun!</source>
        <translation>Amusez-vous bien !</translation>
    </message>
    <message>
        <source>Tarnholt help</source>
        <translation>Aide de Tarnholt</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
</context>
<context>
    <name>tarnholt::ItemTable</name>
    <message>
        <source>%1 blocks</source>
        <translation>%1 blocs</translation>
    </message>
    <message>
        <source>about %1</source>
        <translation>environ %1</translation>
    </message>
    <message>
        <source>only the %L1 nearest of %L2 items listed; Search finds the others by name</source>
        <translation>seuls les %L1 plus proches des %L2 objets sont listés ; Pister trouve les autres par leur nom</translation>
    </message>
    <message>
        <source>only the %L1 nearest of %L2 names listed; Search finds the others by name</source>
        <translation>seuls les %L1 plus proches des %L2 noms sont listés ; Pister trouve les autres par leur nom</translation>
    </message>
</context>
<context>
    <name>tarnholt::ItemTableModel</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Blocs</translation>
    </message>
    <message>
        <source>Click to sort by this column, again to reverse, a third time for file order.</source>
        <translation>Cliquez pour trier selon cette colonne, à nouveau pour inverser, une troisième fois pour l&apos;ordre du fichier.</translation>
    </message>
    <message>
        <source>Straight-line distance on the map, in dungeon blocks of 2048 units; ~ when measured to the item&apos;s holder.
</source>
        <translation>Distance en ligne droite sur la carte, en blocs de donjon de 2048 unités ; ~ quand elle est mesurée jusqu&apos;au porteur de l&apos;objet.
</translation>
    </message>
</context>
<context>
    <name>tarnholt::MainWindow</name>
    <message>
        <source>Tarnholt</source>
        <translation>Tarnholt</translation>
    </message>
    <message>
        <source>No save slots (SAVE0 to SAVE5) in %1. Choose the game&apos;s DAGGER folder, or the folder the game is installed in.</source>
        <translation>Aucun emplacement de sauvegarde (SAVE0 à SAVE5) dans %1. Choisissez le dossier DAGGER du jeu, ou le dossier où il est installé.</translation>
    </message>
    <message>
        <source>Choose the game folder</source>
        <translation>Choisir le dossier du jeu</translation>
    </message>
    <message>
        <source>Game folder %1</source>
        <translation>Dossier du jeu %1</translation>
    </message>
    <message>
        <source>Tarnholt — %1</source>
        <translation>Tarnholt — %1</translation>
    </message>
    <message>
        <source>Reading cancelled at %1</source>
        <translation>Lecture annulée à %1</translation>
    </message>
    <message>
        <source>this slot holds no saved game</source>
        <translation>cet emplacement ne contient aucune sauvegarde</translation>
    </message>
    <message>
        <source>the last search found nothing</source>
        <translation>la dernière recherche n&apos;a rien trouvé</translation>
    </message>
    <message>
        <source>no further item holds the text</source>
        <translation>aucun autre objet ne contient ce texte</translation>
    </message>
    <message>
        <source>the chosen save&apos;s items could not be read</source>
        <translation>les objets de la sauvegarde choisie n&apos;ont pas pu être lus</translation>
    </message>
    <message>
        <source>&amp;ReRead</source>
        <translation>&amp;Relire</translation>
    </message>
    <message>
        <source>&amp;Game folder…</source>
        <translation>&amp;Dossier…</translation>
    </message>
    <message>
        <source>Show only items</source>
        <translation>Objets seulement</translation>
    </message>
    <message>
        <source>Possible Quest Items</source>
        <translation>Objets de quête possibles</translation>
    </message>
    <message>
        <source>Quest Item</source>
        <translation>Objet de quête</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>&amp;Quests…</source>
        <translation>&amp;Quêtes…</translation>
    </message>
    <message>
        <source>&amp;Map…</source>
        <translation>Car&amp;te…</translation>
    </message>
    <message>
        <source>empty; Find Items lists the items near the player</source>
        <translation>vide ; Lister les objets montre les objets proches du joueur</translation>
    </message>
    <message>
        <source>Saved games</source>
        <translation>Sauvegardes</translation>
    </message>
    <message>
        <source>The game&apos;s six save slots; choose one to show the player&apos;s position</source>
        <translation>Les six emplacements de sauvegarde du jeu ; choisissez-en un pour voir la position du joueur</translation>
    </message>
    <message>
        <source>Possible quest items</source>
        <translation>Objets de quête possibles</translation>
    </message>
    <message>
        <source>The name of the item to search for, or any part of it. The search is case-sensitive and needs at least two characters. Enter searches.</source>
        <translation>Le nom de l&apos;objet à chercher, ou une partie. La recherche respecte la casse et demande au moins deux caractères. Entrée lance la recherche.</translation>
    </message>
    <message>
        <source>Item to search for</source>
        <translation>Objet à chercher</translation>
    </message>
    <message>
        <source>Read the saved games and the chosen save&apos;s position again (F5)</source>
        <translation>Relire les sauvegardes et la position de la sauvegarde choisie (F5)</translation>
    </message>
    <message>
        <source>Choose the game&apos;s DAGGER folder, the folder the game is installed in, or its DF folder (Ctrl+O)</source>
        <translation>Choisir le dossier DAGGER du jeu, le dossier où il est installé, ou son dossier DF (Ctrl+O)</translation>
    </message>
    <message>
        <source>List the items lying near the player in the chosen save</source>
        <translation>Lister les objets proches du joueur dans la sauvegarde choisie</translation>
    </message>
    <message>
        <source>Find the first item whose name holds the text in the search box</source>
        <translation>Trouver le premier objet dont le nom contient le texte du champ de recherche</translation>
    </message>
    <message>
        <source>Find the next item whose name holds the text</source>
        <translation>Trouver l&apos;objet suivant dont le nom contient le texte</translation>
    </message>
    <message>
        <source>How to use Tarnholt (F1)</source>
        <translation>Comment utiliser Tarnholt (F1)</translation>
    </message>
    <message>
        <source>The quests of the chosen save, and where each thing they use lies</source>
        <translation>Les quêtes de la sauvegarde choisie, et où se trouve chaque élément qu’elles utilisent</translation>
    </message>
    <message>
        <source>The chosen save&apos;s dungeon, with you and the things on it (Ctrl+M)</source>
        <translation>Le donjon de la sauvegarde choisie, avec vous et les éléments qui s’y trouvent (Ctrl+M)</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Points from the player toward the found item, north up</source>
        <translation>Pointe du joueur vers l&apos;objet trouvé, nord en haut</translation>
    </message>
    <message>
        <source>The full name of the item the search found</source>
        <translation>Le nom complet de l&apos;objet trouvé</translation>
    </message>
    <message>
        <source>What the window read on its own</source>
        <translation>Ce que la fenêtre a lu d&apos;elle-même</translation>
    </message>
    <message>
        <source>Where the player of the chosen save is</source>
        <translation>Où se trouve le joueur de la sauvegarde choisie</translation>
    </message>
    <message>
        <source> (Ctrl+F)</source>
        <translation> (Ctrl+F)</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Pister</translation>
    </message>
    <message>
        <source>&amp;Again</source>
        <translation>&amp;Suite</translation>
    </message>
    <message>
        <source>&amp;Find Items</source>
        <translation>&amp;Lister les objets</translation>
    </message>
    <message>
        <source>a search may start</source>
        <translation>une recherche peut commencer</translation>
    </message>
    <message>
        <source>no saved game is chosen</source>
        <translation>aucune sauvegarde choisie</translation>
    </message>
    <message>
        <source>no game folder is chosen</source>
        <translation>aucun dossier du jeu choisi</translation>
    </message>
    <message>
        <source>The items lying near the player; choose one to put its name in the search box</source>
        <translation>Les objets proches du joueur ; choisissez-en un pour mettre son nom dans le champ de recherche</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Hide the names that are not items of this save.</source>
        <translation>Masque les noms qui ne sont pas des objets de cette sauvegarde.</translation>
    </message>
</context>
<context>
    <name>tarnholt::MapMarkList</name>
    <message>
        <source>Marks on the map</source>
        <translation>Repères sur la carte</translation>
    </message>
</context>
<context>
    <name>tarnholt::MapWindow</name>
    <message>
        <source>Tarnholt map</source>
        <translation>Carte de Tarnholt</translation>
    </message>
    <message>
        <source>Tarnholt map — %1</source>
        <translation>Carte de Tarnholt — %1</translation>
    </message>
    <message>
        <source>Map of “%1”</source>
        <translation>Carte de « %1 »</translation>
    </message>
    <message>
        <source>This save cannot be read: %1</source>
        <translation>Cette sauvegarde ne peut pas être lue : %1</translation>
    </message>
    <message>
        <source>“%1”: %2</source>
        <translation>« %1 » : %2</translation>
    </message>
    <message>
        <source>The save&apos;s things cannot be read: %1</source>
        <translation>Les éléments de la sauvegarde ne peuvent pas être lus : %1</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Carte</translation>
    </message>
    <message>
        <source>Choose a saved game in the main window to see its map.</source>
        <translation>Choisissez une sauvegarde dans la fenêtre principale pour voir sa carte.</translation>
    </message>
    <message>
        <source>%1 has no name in the save to be led to.</source>
        <translation>%1 n&apos;a pas de nom dans la sauvegarde vers lequel être mené.</translation>
    </message>
</context>
<context>
    <name>tarnholt::QuestModel</name>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>%1: it goes where you go</source>
        <translation>%1 : il va où vous allez</translation>
    </message>
    <message>
        <source>East-West %1, Up-Down %2, North-South %3</source>
        <translation>Est-Ouest %1, Haut-Bas %2, Nord-Sud %3</translation>
    </message>
    <message>
        <source>Quest, and what it uses</source>
        <translation>Quête, et ce qu’elle utilise</translation>
    </message>
    <message>
        <source>Code, or what it is</source>
        <translation>Code, ou ce que c’est</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Blocs</translation>
    </message>
    <message>
        <source>Way from you</source>
        <translation>Chemin</translation>
    </message>
    <message>
        <source>Straight-line distance on the map, in dungeon blocks of 2048 units; ~ when measured to the thing&apos;s holder.</source>
        <translation>Distance en ligne droite sur la carte, en blocs de donjon de 2048 unités ; ~ quand elle est mesurée jusqu&apos;au porteur de l&apos;élément.</translation>
    </message>
    <message>
        <source>%1 not in this save</source>
        <translation>%1 absent de cette sauvegarde</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>%1 without a name</source>
        <translation>%1 sans nom</translation>
    </message>
    <message>
        <source>its item is not in this save</source>
        <translation>son objet n&apos;est pas dans cette sauvegarde</translation>
    </message>
    <message>
        <source>its person is not in this save</source>
        <translation>sa personne n&apos;est pas dans cette sauvegarde</translation>
    </message>
    <message>
        <source>its place is not in this save</source>
        <translation>son lieu n&apos;est pas dans cette sauvegarde</translation>
    </message>
    <message>
        <source>Its texts: %1</source>
        <translation>Ses textes : %1</translation>
    </message>
    <message>
        <source>Double-click, or press Enter, to be led to this very thing</source>
        <translation>Double-cliquez, ou appuyez sur Entrée, pour être mené à cet élément précis</translation>
    </message>
</context>
<context>
    <name>tarnholt::QuestsWindow</name>
    <message>
        <source>Tarnholt quests</source>
        <translation>Quêtes de Tarnholt</translation>
    </message>
    <message>
        <source>no quests</source>
        <translation>aucune quête</translation>
    </message>
    <message>
        <source>quest thing</source>
        <translation>élément de quête</translation>
    </message>
    <message>
        <source>%2: %1</source>
        <translation>%2 : %1</translation>
    </message>
    <message>
        <source>no distance</source>
        <translation>pas de distance</translation>
    </message>
    <message>
        <source>about %1 blocks</source>
        <translation>environ %1 blocs</translation>
    </message>
    <message>
        <source>%1 blocks</source>
        <translation>%1 blocs</translation>
    </message>
    <message>
        <source>Quests</source>
        <translation>Quêtes</translation>
    </message>
    <message>
        <source>Each quest of the chosen save, and under it the items, people and places it uses and the way to each</source>
        <translation>Chaque quête de la sauvegarde choisie, et en dessous les objets, personnes et lieux qu’elle utilise et le chemin vers chacun</translation>
    </message>
    <message>
        <source>&amp;Lead to it</source>
        <translation>&amp;Y mener</translation>
    </message>
    <message>
        <source>Journal</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>The chosen quest&apos;s journal entries, newest first</source>
        <translation>Les entrées du journal de la quête choisie, les plus récentes d’abord</translation>
    </message>
    <message>
        <source>&amp;Journal</source>
        <translation>&amp;Journal</translation>
    </message>
    <message>
        <source>Tarnholt quests — %1</source>
        <translation>Quêtes de Tarnholt — %1</translation>
    </message>
    <message>
        <source>Quests in “%1”</source>
        <translation>Quêtes dans « %1 »</translation>
    </message>
    <message>
        <source>This save cannot be read: %1</source>
        <translation>Cette sauvegarde ne peut pas être lue : %1</translation>
    </message>
    <message>
        <source>This save holds no quests.</source>
        <translation>Cette sauvegarde ne contient aucune quête.</translation>
    </message>
    <message>
        <source>SAVEVARS.DAT does not read: the factions are given by number.</source>
        <translation>SAVEVARS.DAT ne se lit pas : les factions sont données par numéro.</translation>
    </message>
    <message numerus="yes">
        <source>This save&apos;s data for %n quest(s) is damaged: they are left out.</source>
        <translation>
            <numerusform>Les données de cette sauvegarde pour %n quête sont endommagées : elle est laissée de côté.</numerusform>
            <numerusform>Les données de cette sauvegarde pour %n quêtes sont endommagées : elles sont laissées de côté.</numerusform>
        </translation>
    </message>
    <message>
        <source>Choose a saved game in the main window to see its quests.</source>
        <translation>Choisissez une sauvegarde dans la fenêtre principale pour voir ses quêtes.</translation>
    </message>
    <message>
        <source>Choose a quest to read its journal.</source>
        <translation>Choisissez une quête pour lire son journal.</translation>
    </message>
    <message>
        <source>&amp;Journal of %1</source>
        <translation>&amp;Journal de %1</translation>
    </message>
    <message>
        <source>Its texts would be in %1: %2</source>
        <translation>Ses textes seraient dans %1 : %2</translation>
    </message>
    <message>
        <source>The journal holds no entry for this quest.</source>
        <translation>Le journal ne contient aucune entrée pour cette quête.</translation>
    </message>
    <message>
        <source>%1, in %2</source>
        <translation>%1, à %2</translation>
    </message>
    <message>
        <source>(text %1: %2)</source>
        <translation>(texte %1 : %2)</translation>
    </message>
    <message>
        <source>(text %1 is not in %2)</source>
        <translation>(le texte %1 n&apos;est pas dans %2)</translation>
    </message>
    <message>
        <source>(text %1: not at hand)</source>
        <translation>(texte %1 : pas sous la main)</translation>
    </message>
    <message>
        <source>Show the chosen thing in the main window: its name, the directions and the compass, for this very thing even where another has the same name</source>
        <translation>Montrer l&apos;élément choisi dans la fenêtre principale : son nom, les directions et la boussole, pour cet élément précis même si un autre porte le même nom</translation>
    </message>
    <message>
        <source>This save&apos;s data is damaged: no quest can be read.</source>
        <translation>Les données de cette sauvegarde sont endommagées : aucune quête ne peut être lue.</translation>
    </message>
    <message>
        <source>New in the journal of %1: %2.</source>
        <translation>Nouveau dans le journal de %1 : %2.</translation>
    </message>
    <message>
        <source>New in the journal of %1: %2. %3</source>
        <translation>Nouveau dans le journal de %1 : %2. %3</translation>
    </message>
    <message>
        <source>&amp;Journal of %1, a new entry since the game saved</source>
        <translation>&amp;Journal de %1, une nouvelle entrée depuis la sauvegarde du jeu</translation>
    </message>
    <message>
        <source>The journal of %1 reads otherwise now.</source>
        <translation>Le journal de %1 dit autre chose maintenant.</translation>
    </message>
    <message>
        <source>&amp;Journal of %1, changed since the game saved</source>
        <translation>&amp;Journal de %1, modifié depuis la sauvegarde du jeu</translation>
    </message>
</context>
<context>
    <name>tarnholt::SaveListModel</name>
    <message>
        <source>%1, saved %2</source>
        <translation>%1, sauvegardé %2</translation>
    </message>
    <message>
        <source>No saved games found. Choose the game folder…</source>
        <translation>Aucune sauvegarde trouvée. Choisissez le dossier du jeu…</translation>
    </message>
    <message>
        <source>Press &quot;Game folder…&quot; (Ctrl+O) and choose the game&apos;s DAGGER folder</source>
        <translation>Appuyez sur « Dossier… » (Ctrl+O) et choisissez le dossier DAGGER du jeu</translation>
    </message>
    <message>
        <source>(empty slot %1)</source>
        <translation>(emplacement vide %1)</translation>
    </message>
</context>
<context>
    <name>tarnholt::SessionView</name>
    <message>
        <source>This slot holds no saved game</source>
        <translation>Cet emplacement ne contient aucune sauvegarde</translation>
    </message>
    <message>
        <source>Gone from this save: %1</source>
        <translation>Disparu de cette sauvegarde : %1</translation>
    </message>
    <message>
        <source>Back in this save: %1</source>
        <translation>De retour dans cette sauvegarde : %1</translation>
    </message>
    <message>
        <source>Not found again</source>
        <translation>Pas retrouvé</translation>
    </message>
    <message>
        <source>Not found once</source>
        <translation>Pas trouvé une fois de plus</translation>
    </message>
    <message>
        <source>Not searched: %1</source>
        <translation>Non cherché : %1</translation>
    </message>
    <message>
        <source>The search needs at least %1 characters.</source>
        <translation>La recherche demande au moins %1 caractères.</translation>
    </message>
    <message>
        <source>You carry nothing listed</source>
        <translation>Vous ne portez rien de listé</translation>
    </message>
    <message>
        <source>Compass: %1</source>
        <translation>Boussole : %1</translation>
    </message>
    <message>
        <source>???</source>
        <translation>???</translation>
    </message>
    <message>
        <source>Found item: %1</source>
        <translation>Objet trouvé : %1</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Place not known</source>
        <translation>Lieu inconnu</translation>
    </message>
    <message>
        <source>1 name listed</source>
        <translation>1 nom listé</translation>
    </message>
    <message>
        <source>%1 names listed</source>
        <translation>%1 noms listés</translation>
    </message>
    <message>
        <source>Reading the save… (Esc cancels)</source>
        <translation>Lecture de la sauvegarde… (Échap annule)</translation>
    </message>
    <message>
        <source>Hide the names that are not items of this save.</source>
        <translation>Masque les noms qui ne sont pas des objets de cette sauvegarde.</translation>
    </message>
    <message>
        <source>This save&apos;s data is damaged: no name is known to be an item.</source>
        <translation>Les données de cette sauvegarde sont endommagées : aucun nom n&apos;est connu pour être un objet.</translation>
    </message>
</context>
</TS>
