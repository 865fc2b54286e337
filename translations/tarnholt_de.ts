<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AccessibleText</name>
    <message>
        <source>Compass: no item found</source>
        <translation>Kompass: kein Gegenstand gefunden</translation>
    </message>
    <message>
        <source>Compass: item straight below</source>
        <translation>Kompass: Gegenstand genau unter dir</translation>
    </message>
    <message>
        <source>Compass: item straight above</source>
        <translation>Kompass: Gegenstand genau über dir</translation>
    </message>
    <message>
        <source>Compass: item where the player stands</source>
        <translation>Kompass: Gegenstand dort, wo der Spieler steht</translation>
    </message>
    <message>
        <source>Compass: item to the east</source>
        <translation>Kompass: Gegenstand im Osten</translation>
    </message>
    <message>
        <source>Compass: item to the north-east</source>
        <translation>Kompass: Gegenstand im Nordosten</translation>
    </message>
    <message>
        <source>Compass: item to the north</source>
        <translation>Kompass: Gegenstand im Norden</translation>
    </message>
    <message>
        <source>Compass: item to the north-west</source>
        <translation>Kompass: Gegenstand im Nordwesten</translation>
    </message>
    <message>
        <source>Compass: item to the west</source>
        <translation>Kompass: Gegenstand im Westen</translation>
    </message>
    <message>
        <source>Compass: item to the south-west</source>
        <translation>Kompass: Gegenstand im Südwesten</translation>
    </message>
    <message>
        <source>Compass: item to the south</source>
        <translation>Kompass: Gegenstand im Süden</translation>
    </message>
    <message>
        <source>Compass: item to the south-east</source>
        <translation>Kompass: Gegenstand im Südosten</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
</context>
<context>
    <name>CoreWords</name>
    <message>
        <source>world</source>
        <translation>Welt</translation>
    </message>
    <message>
        <source>item</source>
        <translation>Objekt</translation>
    </message>
    <message>
        <source>player character</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>player movement</source>
        <translation>Bewegung der Spielfigur</translation>
    </message>
    <message>
        <source>player&apos;s view</source>
        <translation>Blick der Spielfigur</translation>
    </message>
    <message>
        <source>3D object</source>
        <translation>3D-Objekt</translation>
    </message>
    <message>
        <source>light</source>
        <translation>Licht</translation>
    </message>
    <message>
        <source>flat</source>
        <translation>Sprite</translation>
    </message>
    <message>
        <source>spell</source>
        <translation>Zauber</translation>
    </message>
    <message>
        <source>guild membership</source>
        <translation>Gildenmitgliedschaft</translation>
    </message>
    <message>
        <source>disease or poison</source>
        <translation>Krankheit oder Gift</translation>
    </message>
    <message>
        <source>quest data</source>
        <translation>Questdaten</translation>
    </message>
    <message>
        <source>quest holder</source>
        <translation>Questhalter</translation>
    </message>
    <message>
        <source>monster</source>
        <translation>Monster</translation>
    </message>
    <message>
        <source>soul-trap effect</source>
        <translation>Seelenfalle</translation>
    </message>
    <message>
        <source>trapped soul</source>
        <translation>gefangene Seele</translation>
    </message>
    <message>
        <source>options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>logbook</source>
        <translation>Logbuch</translation>
    </message>
    <message>
        <source>bank accounts</source>
        <translation>Bankkonten</translation>
    </message>
    <message>
        <source>former class</source>
        <translation>frühere Klasse</translation>
    </message>
    <message>
        <source>former guild</source>
        <translation>frühere Gilde</translation>
    </message>
    <message>
        <source>blessing</source>
        <translation>Segen</translation>
    </message>
    <message>
        <source>potion recipe</source>
        <translation>Trankrezept</translation>
    </message>
    <message>
        <source>door</source>
        <translation>Tür</translation>
    </message>
    <message>
        <source>treasure pile</source>
        <translation>Schatz</translation>
    </message>
    <message>
        <source>marker</source>
        <translation>Markierung</translation>
    </message>
    <message>
        <source>goods</source>
        <translation>Waren</translation>
    </message>
    <message>
        <source>town block</source>
        <translation>Stadtblock</translation>
    </message>
    <message>
        <source>nonworld</source>
        <translation>Nicht-Welt</translation>
    </message>
    <message>
        <source>quest place</source>
        <translation>Questort</translation>
    </message>
    <message>
        <source>quest person</source>
        <translation>Questperson</translation>
    </message>
    <message>
        <source>hit effect</source>
        <translation>Treffereffekt</translation>
    </message>
    <message>
        <source>town block data</source>
        <translation>Stadtblockdaten</translation>
    </message>
    <message>
        <source>corpse</source>
        <translation>Leiche</translation>
    </message>
    <message>
        <source>person</source>
        <translation>Person</translation>
    </message>
    <message>
        <source>townsperson</source>
        <translation>Bürger</translation>
    </message>
    <message>
        <source>dungeon block quarter</source>
        <translation>Dungeonblock-Viertel</translation>
    </message>
    <message>
        <source>automap</source>
        <translation>Automap</translation>
    </message>
    <message>
        <source>container</source>
        <translation>Behälter</translation>
    </message>
    <message>
        <source>pedestrian</source>
        <translation>Passant</translation>
    </message>
    <message>
        <source>item in repair</source>
        <translation>Objekt in Reparatur</translation>
    </message>
    <message>
        <source>rented-room loot pile</source>
        <translation>Beute im Mietzimmer</translation>
    </message>
    <message>
        <source>stored building</source>
        <translation>gespeichertes Gebäude</translation>
    </message>
    <message>
        <source>random creature marker</source>
        <translation>Markierung: Zufallskreatur</translation>
    </message>
    <message>
        <source>fixed creature marker</source>
        <translation>Markierung: feste Kreatur</translation>
    </message>
    <message>
        <source>(not a record)</source>
        <translation>(kein Eintrag)</translation>
    </message>
    <message>
        <source>item carried by you</source>
        <translation>Objekt bei dir</translation>
    </message>
    <message>
        <source>item carried by a monster</source>
        <translation>Objekt bei Monster</translation>
    </message>
    <message>
        <source>item in a treasure pile</source>
        <translation>Objekt in einem Schatz</translation>
    </message>
    <message>
        <source>item at a marker</source>
        <translation>Objekt an Markierung</translation>
    </message>
    <message>
        <source>item among goods</source>
        <translation>Objekt unter Waren</translation>
    </message>
    <message>
        <source>item on a corpse</source>
        <translation>Objekt an Leiche</translation>
    </message>
    <message>
        <source>item carried by a person</source>
        <translation>Objekt bei Person</translation>
    </message>
    <message>
        <source>item carried by a townsperson</source>
        <translation>Objekt bei Bürger</translation>
    </message>
    <message>
        <source>item in a container</source>
        <translation>Objekt im Behälter</translation>
    </message>
    <message>
        <source>item in a rented room</source>
        <translation>Objekt im Mietzimmer</translation>
    </message>
    <message>
        <source>item carried by a quest person</source>
        <translation>Objekt bei Questperson</translation>
    </message>
    <message>
        <source>item in your wagon</source>
        <translation>Objekt in deinem Wagen</translation>
    </message>
    <message>
        <source>item in your house</source>
        <translation>Objekt in deinem Haus</translation>
    </message>
    <message>
        <source>item on your ship</source>
        <translation>Objekt auf deinem Schiff</translation>
    </message>
    <message>
        <source>item in your tavern room</source>
        <translation>Objekt in deiner Kammer</translation>
    </message>
    <message>
        <source>item left for repair</source>
        <translation>Objekt in Reparatur</translation>
    </message>
    <message>
        <source>You carry it</source>
        <translation>Du trägst es bei dir</translation>
    </message>
    <message>
        <source>You carry</source>
        <translation>Du trägst</translation>
    </message>
    <message>
        <source>In your wagon</source>
        <translation>In deinem Wagen</translation>
    </message>
    <message>
        <source>In your house</source>
        <translation>In deinem Haus</translation>
    </message>
    <message>
        <source>On your ship</source>
        <translation>Auf deinem Schiff</translation>
    </message>
    <message>
        <source>In your tavern room</source>
        <translation>In deiner Kammer</translation>
    </message>
    <message>
        <source>Left for repair</source>
        <translation>Zur Reparatur gegeben</translation>
    </message>
    <message>
        <source>place</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>rewarded</source>
        <translation>belohnt</translation>
    </message>
    <message>
        <source>not rewarded</source>
        <translation>nicht belohnt</translation>
    </message>
    <message>
        <source>the search text holds a control character, which no item&apos;s name has; type the name&apos;s letters</source>
        <translation>der Suchtext enthält ein Steuerzeichen, das kein Gegenstandsname hat; tippe die Buchstaben des Namens</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <comment>where the player keeps them: their names</comment>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the names of kept things</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>carried by you</source>
        <translation>bei dir</translation>
    </message>
    <message>
        <source>carried by a monster</source>
        <translation>bei einem Monster</translation>
    </message>
    <message>
        <source>in a treasure pile</source>
        <translation>in einem Schatz</translation>
    </message>
    <message>
        <source>at a marker</source>
        <translation>an einer Markierung</translation>
    </message>
    <message>
        <source>among goods</source>
        <translation>unter Waren</translation>
    </message>
    <message>
        <source>on a corpse</source>
        <translation>an einer Leiche</translation>
    </message>
    <message>
        <source>carried by a person</source>
        <translation>bei einer Person</translation>
    </message>
    <message>
        <source>carried by a townsperson</source>
        <translation>bei einem Bürger</translation>
    </message>
    <message>
        <source>in a container</source>
        <translation>in einem Behälter</translation>
    </message>
    <message>
        <source>in a rented room</source>
        <translation>in einem Mietzimmer</translation>
    </message>
    <message>
        <source>carried by a quest person</source>
        <translation>bei einer Questperson</translation>
    </message>
    <message>
        <source>in your wagon</source>
        <translation>in deinem Wagen</translation>
    </message>
    <message>
        <source>in your house</source>
        <translation>in deinem Haus</translation>
    </message>
    <message>
        <source>on your ship</source>
        <translation>auf deinem Schiff</translation>
    </message>
    <message>
        <source>in your tavern room</source>
        <translation>in deiner Kammer</translation>
    </message>
    <message>
        <source>left for repair</source>
        <translation>in Reparatur</translation>
    </message>
</context>
<context>
    <name>Directions</name>
    <message>
        <source>Go</source>
        <comment>the first word of a direction line: Go East 900</comment>
        <translation>Nach</translation>
    </message>
    <message>
        <source>East</source>
        <translation>Osten</translation>
    </message>
    <message>
        <source>West</source>
        <translation>Westen</translation>
    </message>
    <message>
        <source>North</source>
        <translation>Norden</translation>
    </message>
    <message>
        <source>South</source>
        <translation>Süden</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>unten</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>oben</translation>
    </message>
    <message>
        <source>Go East-West ?</source>
        <translation>Nach Ost-West ?</translation>
    </message>
    <message>
        <source>Go North-South ?</source>
        <translation>Nach Nord-Süd ?</translation>
    </message>
    <message>
        <source>Go Up-Down ?</source>
        <translation>Nach oben-unten ?</translation>
    </message>
    <message>
        <source>East %1</source>
        <translation>Osten %1</translation>
    </message>
    <message>
        <source>West %1</source>
        <translation>Westen %1</translation>
    </message>
    <message>
        <source>North %1</source>
        <translation>Norden %1</translation>
    </message>
    <message>
        <source>South %1</source>
        <translation>Süden %1</translation>
    </message>
    <message>
        <source>Down %1</source>
        <translation>unten %1</translation>
    </message>
    <message>
        <source>Up %1</source>
        <translation>oben %1</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <comment>the way on each axis: East 2048, South 0, Up 256</comment>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>at the same spot as you</source>
        <translation>an derselben Stelle wie du</translation>
    </message>
    <message>
        <source>straight below you</source>
        <translation>genau unter dir</translation>
    </message>
    <message>
        <source>straight above you</source>
        <translation>genau über dir</translation>
    </message>
    <message>
        <source>less than 0.1 blocks away</source>
        <translation>weniger als 0,1 Blöcke entfernt</translation>
    </message>
    <message numerus="yes">
        <source>about %1 blocks away</source>
        <translation>
            <numerusform>etwa %1 Blöcke entfernt</numerusform>
            <numerusform>etwa %1 Blöcke entfernt</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ItemFacts</name>
    <message>
        <source>its own position is 0,0,0: measured to its holder, assumed to lie where it lies</source>
        <translation>seine eigene Position ist 0,0,0: gemessen zu seinem Träger, von dem angenommen wird, dass er dort liegt</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1; its own position is %2,%3,%4</source>
        <translation>%1; seine eigene Position ist %2,%3,%4</translation>
    </message>
    <message>
        <source>a name only</source>
        <translation>nur ein Name</translation>
    </message>
    <message>
        <source>quest %1, listed from the save&apos;s own data</source>
        <translation>Quest-%1, aus eigenen Daten</translation>
    </message>
    <message>
        <source>%1, listed from the save&apos;s own data</source>
        <translation>%1, aus eigenen Daten</translation>
    </message>
    <message>
        <source>quest %1</source>
        <translation>Quest-%1</translation>
    </message>
    <message>
        <source>a name only: no thing of this save holds it, so its position is only a guess</source>
        <translation>nur ein Name: kein Objekt dieses Spielstands hält ihn, seine Position ist also nur geschätzt</translation>
    </message>
    <message>
        <source>listed from the save&apos;s own data: its name is not stored as the others are</source>
        <translation>aus den eigenen Daten des Spielstands gelistet: sein Name ist nicht wie die anderen gespeichert</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <comment>what it is; the quest that uses it</comment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>Directions to its holder: %1</source>
        <translation>Richtung zu seinem Träger: %1</translation>
    </message>
    <message>
        <source>Letter case counts: the list has “%1”.</source>
        <translation>Groß- und Kleinschreibung zählt: die Liste hat „%1“.</translation>
    </message>
</context>
<context>
    <name>MapWords</name>
    <message>
        <source>You, facing north</source>
        <translation>Du, Blick nach Norden</translation>
    </message>
    <message>
        <source>You, facing north-east</source>
        <translation>Du, Blick nach Nordosten</translation>
    </message>
    <message>
        <source>You, facing east</source>
        <translation>Du, Blick nach Osten</translation>
    </message>
    <message>
        <source>You, facing south-east</source>
        <translation>Du, Blick nach Südosten</translation>
    </message>
    <message>
        <source>You, facing south</source>
        <translation>Du, Blick nach Süden</translation>
    </message>
    <message>
        <source>You, facing south-west</source>
        <translation>Du, Blick nach Südwesten</translation>
    </message>
    <message>
        <source>You, facing west</source>
        <translation>Du, Blick nach Westen</translation>
    </message>
    <message>
        <source>You, facing north-west</source>
        <translation>Du, Blick nach Nordwesten</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Du</translation>
    </message>
    <message>
        <source>%1, in block %2,%3</source>
        <translation>%1, in Block %2,%3</translation>
    </message>
    <message>
        <source>%1, outside the dungeon&apos;s blocks, at block %2,%3</source>
        <translation>%1, außerhalb der Blöcke des Dungeons, bei Block %2,%3</translation>
    </message>
    <message>
        <source>in your block</source>
        <translation>in deinem Block</translation>
    </message>
    <message numerus="yes">
        <source>%n blocks north of you</source>
        <translation>
            <numerusform>ein Block nördlich von dir</numerusform>
            <numerusform>%n Blöcke nördlich von dir</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n blocks south of you</source>
        <translation>
            <numerusform>ein Block südlich von dir</numerusform>
            <numerusform>%n Blöcke südlich von dir</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n blocks east of you</source>
        <translation>
            <numerusform>ein Block östlich von dir</numerusform>
            <numerusform>%n Blöcke östlich von dir</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n blocks west of you</source>
        <translation>
            <numerusform>ein Block westlich von dir</numerusform>
            <numerusform>%n Blöcke westlich von dir</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n blocks north</source>
        <translation>
            <numerusform>%n Block nördlich</numerusform>
            <numerusform>%n Blöcke nördlich</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n blocks south</source>
        <translation>
            <numerusform>%n Block südlich</numerusform>
            <numerusform>%n Blöcke südlich</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n blocks east</source>
        <translation>
            <numerusform>%n Block östlich</numerusform>
            <numerusform>%n Blöcke östlich</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n blocks west</source>
        <translation>
            <numerusform>%n Block westlich</numerusform>
            <numerusform>%n Blöcke westlich</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2 of you</source>
        <comment>2 blocks south and 1 block east of you</comment>
        <translation>%1 und %2 von dir</translation>
    </message>
    <message>
        <source>on your level</source>
        <translation>auf deiner Ebene</translation>
    </message>
    <message numerus="yes">
        <source>%n units below, on your level</source>
        <translation>
            <numerusform>%n Einheit tiefer, auf deiner Ebene</numerusform>
            <numerusform>%n Einheiten tiefer, auf deiner Ebene</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n units above, on your level</source>
        <translation>
            <numerusform>%n Einheit höher, auf deiner Ebene</numerusform>
            <numerusform>%n Einheiten höher, auf deiner Ebene</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n units below</source>
        <translation>
            <numerusform>%n Einheit tiefer</numerusform>
            <numerusform>%n Einheiten tiefer</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n units above</source>
        <translation>
            <numerusform>%n Einheit höher</numerusform>
            <numerusform>%n Einheiten höher</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %n levels down</source>
        <translation>
            <numerusform>%1, %n Ebene tiefer</numerusform>
            <numerusform>%1, %n Ebenen tiefer</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %n levels up</source>
        <translation>
            <numerusform>%1, %n Ebene höher</numerusform>
            <numerusform>%1, %n Ebenen höher</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2, %3, %4</source>
        <comment>name: the way, the height, the distance</comment>
        <translation>%1: %2, %3, %4</translation>
    </message>
    <message>
        <source>Last found, %1</source>
        <translation>Zuletzt gefunden, %1</translation>
    </message>
    <message>
        <source>Shown, %1</source>
        <translation>Angezeigt, %1</translation>
    </message>
    <message>
        <source>%1, outside the dungeon&apos;s blocks</source>
        <translation>%1, außerhalb der Blöcke des Dungeons</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <comment>the mark&apos;s words; its kind</comment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>%1; a quest thing</source>
        <translation>%1; ein Quest-Objekt</translation>
    </message>
    <message>
        <source>%1, a quest thing</source>
        <translation>%1, ein Quest-Objekt</translation>
    </message>
</context>
<context>
    <name>Places</name>
    <message>
        <source>in a dungeon</source>
        <translation>in einem Dungeon</translation>
    </message>
    <message>
        <source>In a dungeon</source>
        <translation>In einem Dungeon</translation>
    </message>
    <message>
        <source>in the wilderness</source>
        <translation>in der Wildnis</translation>
    </message>
    <message>
        <source>In the wilderness</source>
        <translation>In der Wildnis</translation>
    </message>
    <message>
        <source>outside</source>
        <translation>im Freien</translation>
    </message>
    <message>
        <source>Outside</source>
        <translation>Im Freien</translation>
    </message>
    <message>
        <source>in a building</source>
        <translation>in einem Gebäude</translation>
    </message>
    <message>
        <source>In a building</source>
        <translation>In einem Gebäude</translation>
    </message>
    <message>
        <source>somewhere the save does not name</source>
        <translation>an einem Ort, den der Spielstand nicht nennt</translation>
    </message>
    <message>
        <source>Somewhere the save does not name</source>
        <translation>An einem Ort, den der Spielstand nicht nennt</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <comment>where: the place&apos;s name, its region</comment>
        <translation>%1: %2, %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>where: the place&apos;s name</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>where, the region</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>The map draws dungeons; this save is %1</source>
        <translation>Die Karte zeigt Dungeons; dieser Spielstand ist %1</translation>
    </message>
    <message>
        <source>The map needs the game&apos;s ARENA2 folder beside the saves</source>
        <translation>Die Karte braucht den Ordner ARENA2 des Spiels neben den Spielständen</translation>
    </message>
    <message>
        <source>%1 (%2: %3)</source>
        <comment>why there is no map (the file: why it did not open)</comment>
        <translation>%1 (%2: %3)</translation>
    </message>
    <message>
        <source>The save names no dungeon</source>
        <translation>Der Spielstand nennt keinen Dungeon</translation>
    </message>
</context>
<context>
    <name>QuestWords</name>
    <message>
        <source>faction %1 (not in SAVEVARS.DAT)</source>
        <translation>Fraktion %1 (nicht in SAVEVARS.DAT)</translation>
    </message>
    <message>
        <source>faction %1 (SAVEVARS.DAT does not read)</source>
        <translation>Fraktion %1 (SAVEVARS.DAT lässt sich nicht lesen)</translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>(kein Name)</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, in %2</source>
        <comment>the faction, in the place</comment>
        <translation>%1, in %2</translation>
    </message>
    <message>
        <source>A quest in %1</source>
        <translation>Eine Quest in %1</translation>
    </message>
    <message>
        <source>Quest %1</source>
        <translation>Quest %1</translation>
    </message>
    <message>
        <source>for quest %1</source>
        <translation>für Quest %1</translation>
    </message>
    <message>
        <source>for “%1” (%2)</source>
        <translation>für „%1“ (%2)</translation>
    </message>
</context>
<context>
    <name>QuietView</name>
    <message>
        <source>empty</source>
        <translation>leer</translation>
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
        <translation>Gespeichert am %1 um %2</translation>
    </message>
</context>
<context>
    <name>SpokenCells</name>
    <message>
        <source>row %1 of %2</source>
        <translation>Zeile %1 von %2</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>leer</translation>
    </message>
</context>
<context>
    <name>SpokenWords</name>
    <message>
        <source>%1&apos;s position unknown</source>
        <translation>Position von %1 unbekannt</translation>
    </message>
    <message>
        <source>%1 at east-west %2, north-south %3, up-down %4</source>
        <translation>%1 bei Ost-West %2, Nord-Süd %3, oben-unten %4</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <comment>the way; the distance</comment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a button, and why it can or cannot act</comment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>StatusLightWords</name>
    <message>
        <source>Working, please wait</source>
        <translation>In Arbeit, bitte warten</translation>
    </message>
    <message>
        <source>Ready: %1</source>
        <translation>Bereit: %1</translation>
    </message>
    <message>
        <source>Not ready: %1</source>
        <translation>Nicht bereit: %1</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Warten</translation>
    </message>
</context>
<context>
    <name>StatusWords</name>
    <message>
        <source>; &apos;%1&apos; found again</source>
        <translation>; »%1« wiedergefunden</translation>
    </message>
    <message>
        <source>; &apos;%1&apos; is no longer where it was</source>
        <translation>; »%1« ist nicht mehr, wo es war</translation>
    </message>
    <message>
        <source>; &apos;%1&apos; is back, and shown</source>
        <translation>; »%1« ist zurück und wird angezeigt</translation>
    </message>
    <message>
        <source>; position read</source>
        <translation>; Position gelesen</translation>
    </message>
    <message>
        <source>; position re-read</source>
        <translation>; Position neu gelesen</translation>
    </message>
    <message>
        <source>; position re-read and searched again</source>
        <translation>; Position neu gelesen und erneut gesucht</translation>
    </message>
    <message>
        <source>; position re-read and items listed again</source>
        <translation>; Position neu gelesen und Gegenstände neu aufgelistet</translation>
    </message>
    <message>
        <source>; position re-read, items listed and searched again</source>
        <translation>; Position neu gelesen, Gegenstände neu aufgelistet und erneut gesucht</translation>
    </message>
    <message>
        <source>; the chosen slot holds no saved game</source>
        <translation>; der gewählte Platz enthält keinen Spielstand</translation>
    </message>
    <message>
        <source>; items listed again</source>
        <translation>; Gegenstände neu aufgelistet</translation>
    </message>
    <message>
        <source>; searched again</source>
        <translation>; erneut gesucht</translation>
    </message>
    <message>
        <source>; items listed and searched again</source>
        <translation>; Gegenstände neu aufgelistet und erneut gesucht</translation>
    </message>
    <message>
        <source>slot %1 &apos;%2&apos;</source>
        <translation>Platz %1 »%2«</translation>
    </message>
    <message>
        <source>; no save written since</source>
        <translation>; seitdem kein Spielstand geschrieben</translation>
    </message>
    <message>
        <source>; written since: %1</source>
        <translation>; seitdem geschrieben: %1</translation>
    </message>
    <message>
        <source>Saved games read again at %1</source>
        <translation>Spielstände um %1 neu gelesen</translation>
    </message>
    <message>
        <source>Saved games</source>
        <translation>Spielstände</translation>
    </message>
    <message>
        <source>Save &apos;%1&apos;</source>
        <translation>Spielstand »%1«</translation>
    </message>
    <message>
        <source>Slot %1</source>
        <translation>Platz %1</translation>
    </message>
    <message>
        <source>%1 changed at %2</source>
        <translation>%1 um %2 geändert</translation>
    </message>
    <message>
        <source>Slot %1 &apos;%2&apos; saved at %3: now shown</source>
        <translation>Platz %1 »%2« um %3 gespeichert: jetzt angezeigt</translation>
    </message>
    <message>
        <source>Save &apos;%1&apos; is still being written (%2); showing the last reading until it reads whole</source>
        <translation>Spielstand »%1« wird noch geschrieben (%2); bis er sich ganz lesen lässt, wird das zuletzt Gelesene angezeigt</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Finds the object of a Daggerfall quest in a saved game.</source>
        <translation>Findet den Gegenstand einer Daggerfall-Quest in einem Spielstand.</translation>
    </message>
    <message>
        <source>The game&apos;s DAGGER folder, or the folder it is installed in.</source>
        <translation>Der Ordner DAGGER des Spiels oder der Ordner, in dem es installiert ist.</translation>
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
        <translation>Unbekannter Fehler</translation>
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
        <translation>Norden ist oben (N). Die rote Nadel zeigt zum gefundenen Objekt; ein silberner Punkt ist ein gelistetes Objekt, ein großer gelber Punkt ein Quest-Objekt, ein gelber Ring eine Questperson. Der fernste Punkt liegt knapp innerhalb des Randes. Zeige auf einen Punkt, um zu sehen, was er ist.</translation>
    </message>
    <message>
        <source>about %1 blocks away, where its holder is</source>
        <translation>etwa %1 Blöcke entfernt, wo sein Träger ist</translation>
    </message>
    <message>
        <source>%1 blocks away</source>
        <translation>%1 Blöcke entfernt</translation>
    </message>
    <message>
        <source>%1
a quest&apos;s person
%2</source>
        <translation>%1
eine Questperson
%2</translation>
    </message>
    <message>
        <source>%1
%2, for a quest
%3</source>
        <translation>%1
%2, für eine Quest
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
        <translation>Ost-West</translation>
    </message>
    <message>
        <source>Up-Down</source>
        <translation>Oben-Unten</translation>
    </message>
    <message>
        <source>North-South</source>
        <translation>Nord-Süd</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Gegenstand</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Positions</source>
        <translation>Positionen</translation>
    </message>
    <message>
        <source>Item last found</source>
        <translation>Zuletzt gefundener Gegenstand</translation>
    </message>
    <message>
        <source>Player east-west</source>
        <translation>Spieler Ost-West</translation>
    </message>
    <message>
        <source>Player north-south</source>
        <translation>Spieler Nord-Süd</translation>
    </message>
    <message>
        <source>Player up-down</source>
        <translation>Spieler oben-unten</translation>
    </message>
    <message>
        <source>Item east-west</source>
        <translation>Gegenstand Ost-West</translation>
    </message>
    <message>
        <source>Item north-south</source>
        <translation>Gegenstand Nord-Süd</translation>
    </message>
    <message>
        <source>Item up-down</source>
        <translation>Gegenstand oben-unten</translation>
    </message>
    <message>
        <source>Item last found, east-west</source>
        <translation>Zuletzt gefundener Gegenstand, Ost-West</translation>
    </message>
    <message>
        <source>Item last found, north-south</source>
        <translation>Zuletzt gefundener Gegenstand, Nord-Süd</translation>
    </message>
    <message>
        <source>Item last found, up-down</source>
        <translation>Zuletzt gefundener Gegenstand, oben-unten</translation>
    </message>
    <message>
        <source>Player</source>
        <comment>the heading of the player&apos;s row</comment>
        <translation>Du</translation>
    </message>
    <message>
        <source>Item</source>
        <comment>the heading of the item&apos;s row</comment>
        <translation>Ziel</translation>
    </message>
</context>
<context>
    <name>tarnholt::DirectionsPanel</name>
    <message>
        <source>How far east or west the item lies</source>
        <translation>Wie weit östlich oder westlich der Gegenstand liegt</translation>
    </message>
    <message>
        <source>How far north or south the item lies</source>
        <translation>Wie weit nördlich oder südlich der Gegenstand liegt</translation>
    </message>
    <message>
        <source>How far up or down the item lies</source>
        <translation>Wie weit oben oder unten der Gegenstand liegt</translation>
    </message>
    <message>
        <source>East-West ?</source>
        <translation>Ost-West ?</translation>
    </message>
    <message>
        <source>North- South ?</source>
        <translation>Nord- Süd ?</translation>
    </message>
    <message>
        <source>Up-Down ?</source>
        <translation>Oben-Unten ?</translation>
    </message>
</context>
<context>
    <name>tarnholt::DungeonMapPanel</name>
    <message>
        <source>&amp;Marks on the map:</source>
        <translation>&amp;Markierungen auf der Karte:</translation>
    </message>
</context>
<context>
    <name>tarnholt::DungeonMapWidget</name>
    <message>
        <source>You (the way you face)</source>
        <translation>Du (deine Blickrichtung)</translation>
    </message>
    <message>
        <source>Starting block</source>
        <translation>Startblock</translation>
    </message>
    <message>
        <source>Shown thing</source>
        <translation>Angezeigtes Objekt</translation>
    </message>
    <message>
        <source>Quest thing</source>
        <translation>Quest-Objekt</translation>
    </message>
    <message>
        <source>Near thing</source>
        <translation>Nahes Objekt</translation>
    </message>
    <message>
        <source>On your level</source>
        <translation>Auf deiner Ebene</translation>
    </message>
    <message>
        <source>No map: choose a save in a dungeon</source>
        <translation>Keine Karte: wähle einen Spielstand in einem Dungeon</translation>
    </message>
    <message>
        <source>Dungeon map: %1</source>
        <translation>Dungeonkarte: %1</translation>
    </message>
    <message>
        <source>Dungeon map of %1</source>
        <translation>Dungeonkarte von %1</translation>
    </message>
    <message numerus="yes">
        <source>%n blocks, north up, %1 marks. Page Down and Page Up go through the marks, Enter leads to one; plus and minus zoom, the arrows pan, 0 fits the map.</source>
        <translation>
            <numerusform>%n Block, Norden oben, %1 Markierungen. Bild ab und Bild auf gehen durch die Markierungen, Eingabe führt zu einer; Plus und Minus zoomen, die Pfeiltasten verschieben, 0 passt die Karte ein.</numerusform>
            <numerusform>%n Blöcke, Norden oben, %1 Markierungen. Bild ab und Bild auf gehen durch die Markierungen, Eingabe führt zu einer; Plus und Minus zoomen, die Pfeiltasten verschieben, 0 passt die Karte ein.</numerusform>
        </translation>
    </message>
    <message>
        <source>a quest thing</source>
        <translation>ein Quest-Objekt</translation>
    </message>
    <message>
        <source>last found</source>
        <translation>zuletzt gefunden</translation>
    </message>
    <message>
        <source>shown</source>
        <translation>angezeigt</translation>
    </message>
    <message>
        <source>Outside the dungeon&apos;s blocks</source>
        <translation>Außerhalb der Blöcke des Dungeons</translation>
    </message>
    <message>
        <source>Block %1,%2 (%3)</source>
        <translation>Block %1,%2 (%3)</translation>
    </message>
    <message>
        <source>%1 — north up</source>
        <translation>%1 – Norden oben</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>%1, a quest thing</source>
        <translation>%1, ein Quest-Objekt</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <comment>its kind; shown or last found</comment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>the distance, the way across the blocks</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, the starting block</source>
        <translation>%1, der Startblock</translation>
    </message>
    <message>
        <source>%1; its plan could not be read</source>
        <translation>%1; sein Plan ließ sich nicht lesen</translation>
    </message>
    <message>
        <source>↑2 levels above</source>
        <translation>↑2 Ebenen höher</translation>
    </message>
    <message>
        <source>↓1 level below</source>
        <translation>↓1 Ebene tiefer</translation>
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
        <translation>DIESES PROGRAMM ZU BENUTZEN IST SCHUMMELN UND KANN EINEN GROSSTEIL DES SPASSES AN Daggerfall VERDERBEN.</translation>
    </message>
    <message>
        <source>Press Game folder… (Ctrl+O) once and choose the main Daggerfall directory, the DAGGER folder that holds the save folders SAVE0 to SAVE5, or the folder the game is installed in. Tarnholt remembers it, and reads your saves again by itself each time the game saves (F5 or ReRead reads them at once). Tarnholt will frequently help locate the object of a quest in a dungeon, giving you both the direction and the distance to the object.</source>
        <translation>Drücke einmal Spielordner… (Strg+O) und wähle das Hauptverzeichnis von Daggerfall, den Ordner DAGGER mit den Spielstandordnern SAVE0 bis SAVE5, oder den Ordner, in dem das Spiel installiert ist. Tarnholt merkt ihn sich und liest deine Spielstände jedes Mal von selbst neu, wenn das Spiel speichert (F5 oder Lesen liest sie sofort). Tarnholt hilft oft, das Ziel einer Quest in einem Dungeon zu finden, und nennt dir Richtung und Entfernung dorthin.</translation>
    </message>
    <message>
        <source>The names of your saved games appear in the list at the upper right; the line under the coordinates says where the chosen save&apos;s player is, and each save&apos;s tooltip says it too. Click one to choose it. The Find Items button then lists the possible objects in that save game. Right after you enter a dungeon the list is short; it grows as objects pile up, for example on dead monsters. Click an object in the Possible Quest Items list to copy it to the search box, or type a few letters of its name into the search box instead (Ctrl+F goes there; this is case sensitive!).</source>
        <translation>Die Namen deiner Spielstände stehen in der Liste oben rechts; die Zeile unter den Koordinaten sagt, wo der Spieler des gewählten Spielstands ist, und der Tooltip jedes Spielstands sagt es auch. Klicke einen an, um ihn zu wählen. Die Schaltfläche Gegenstände listet dann die möglichen Objekte in diesem Spielstand. Gleich nach dem Betreten eines Dungeons ist die Liste kurz; sie wächst, wenn sich Objekte ansammeln, zum Beispiel bei toten Monstern. Klicke ein Objekt in der Liste Mögliche Quest-Ziele an, um es ins Suchfeld zu übernehmen, oder tippe stattdessen ein paar Buchstaben seines Namens ins Suchfeld (Strg+F führt dorthin; Groß- und Kleinschreibung zählt!).</translation>
    </message>
    <message>
        <source>The Search button looks for the item and shows its full name under the search box: a search for &quot;Long&quot; shows &quot;Longsword&quot; or &quot;Long shirt&quot;, for example. The compass points toward the object, and the distances North-South, East-West and Up-Down are given. Levels are 256 units apart, and a larger Up-Down value lies lower: with the player at 512, an item at 540 lies a little below, and the directions read &quot;Go Down 28&quot;. The Again button searches farther in the file for the quest item; when it finds nothing more, the last position found stays, dimmed. F1 opens this help, Esc closes it, Ctrl+Q quits.</source>
        <translation>Die Schaltfläche Suche sucht den Gegenstand und zeigt seinen vollen Namen unter dem Suchfeld: eine Suche nach „Long“ zeigt zum Beispiel „Longsword“ oder „Long shirt“ – so, wie der Spielstand die Namen schreibt. Der Kompass zeigt zum Objekt, und die Entfernungen Nord-Süd, Ost-West und Oben-Unten werden angegeben. Ebenen liegen 256 Einheiten auseinander, und ein größerer Oben-Unten-Wert liegt tiefer: steht der Spieler bei 512, liegt ein Gegenstand bei 540 etwas tiefer, und die Richtung lautet „Nach unten 28“. Die Schaltfläche Weiter sucht weiter in der Datei nach dem Quest-Gegenstand; findet sie nichts mehr, bleibt die zuletzt gefundene Position gedimmt stehen. F1 öffnet diese Hilfe, Esc schließt sie, Strg+Q beendet.</translation>
    </message>
    <message>
        <source>A green caption with a tick (Search ✓) means a search can start; a red one with a cross (Search ✗) that it cannot, or that the last search found nothing. The button&apos;s tooltip says which; a button that cannot act at all is greyed.</source>
        <translation>Eine grüne Beschriftung mit Haken (Suche ✓) heißt, eine Suche kann beginnen; eine rote mit Kreuz (Suche ✗), dass sie es nicht kann oder die letzte Suche nichts fand. Der Tooltip der Schaltfläche sagt, was zutrifft; eine Schaltfläche, die gar nichts tun kann, ist ausgegraut.</translation>
    </message>
    <message>
        <source>The list of items has three columns: Name; Kind, what the save says the name is (an item, an item in a chest or on a monster, a monster, or a name the save lists no thing for); and Blocks, how far away it lies across the map, &quot;~&quot; where it is measured to the thing that holds it. Click a heading to sort by it, again to reverse, a third time for file order. A bold row is marked as the object of a quest; a grey one belongs to no thing; an italic one was listed from the save&apos;s own data. Show only items hides every row that is no item. The row of the thing shown is highlighted.</source>
        <translation>Die Liste der Gegenstände hat drei Spalten: Name; Art, was der Name laut Spielstand ist (ein Objekt, ein Objekt in einer Truhe oder bei einem Monster, ein Monster oder ein Name, zu dem der Spielstand kein Objekt führt); und Blöcke, wie weit entfernt es auf der Karte liegt, „~“, wo zum Objekt gemessen ist, das es hält. Klicke eine Überschrift an, um danach zu sortieren, erneut zum Umkehren, ein drittes Mal für die Dateireihenfolge. Eine fette Zeile ist als Ziel einer Quest markiert; eine graue gehört zu keinem Objekt; eine kursive wurde aus den eigenen Daten des Spielstands gelistet. Nur Gegenstände blendet jede Zeile aus, die kein Gegenstand ist. Die Zeile des angezeigten Objekts ist hervorgehoben.</translation>
    </message>
    <message>
        <source>Enter or a double-click on a row leads straight to that very row, even when another thing has the same name; Search does the same after a click on a row. A thing inside a chest or carried by a monster leads to its holder, and the line under its name says so. The dots on the compass are the listed items, a bigger bright dot a quest&apos;s; the map fits them, the farthest just inside the rim. When the game saves, Tarnholt finds the same thing again, or says it is gone, and finds it again when it is back. Each saved game shows when it was saved; when the game saves into another slot, that save is shown, as you are playing it. The line at the foot of the window says what was read on its own, or by ReRead, and when.</source>
        <translation>Eingabe oder ein Doppelklick auf eine Zeile führt genau zu dieser Zeile, auch wenn ein anderes Objekt denselben Namen hat; Suche tut dasselbe nach einem Klick auf eine Zeile. Ein Objekt in einer Truhe oder bei einem Monster führt zu seinem Träger, und die Zeile unter seinem Namen sagt das. Die Punkte auf dem Kompass sind die gelisteten Gegenstände, ein größerer heller Punkt ein Quest-Objekt; der Kompass passt sie ein, den fernsten knapp innerhalb des Randes. Wenn das Spiel speichert, findet Tarnholt dasselbe Objekt wieder oder sagt, dass es fort ist, und findet es wieder, wenn es zurück ist. Jeder Spielstand zeigt, wann er gespeichert wurde; speichert das Spiel in einen anderen Platz, wird dieser Spielstand angezeigt, da du ihn gerade spielst. Die Zeile am Fuß des Fensters sagt, was von selbst oder durch Lesen gelesen wurde, und wann.</translation>
    </message>
    <message>
        <source>The Quests… button (Alt+Q) opens the quests of the chosen save in a window of its own beside this one: each quest by its faction and the place of its latest journal entry, with its code and whether it is rewarded, and the items, people and places it uses, with what each is, how many blocks away it lies and the way there; below them the chosen quest&apos;s journal, newest first. Double-click a thing, or choose it and press Enter or Lead to it, and the main window leads to that very thing, even where another has the same name. A found item a quest uses names that quest under its name.</source>
        <translation>Die Schaltfläche Quests… (Alt+Q) öffnet die Quests des gewählten Spielstands in einem eigenen Fenster neben diesem: jede Quest nach ihrer Fraktion und dem Ort ihres letzten Tagebucheintrags, mit ihrem Code und ob sie belohnt ist, und die Gegenstände, Personen und Orte, die sie nutzt, mit dem, was jedes ist, wie viele Blöcke entfernt es liegt und dem Weg dorthin; darunter das Tagebuch der gewählten Quest, neueste Einträge zuerst. Doppelklicke ein Objekt oder wähle es und drücke Eingabe oder Hinführen, und das Hauptfenster führt zu genau diesem Objekt, auch wo ein anderes denselben Namen hat. Ein gefundener Gegenstand, den eine Quest nutzt, nennt diese Quest unter seinem Namen.</translation>
    </message>
    <message>
        <source>The Map… button (Alt+M, Ctrl+M) opens the chosen save&apos;s dungeon in a window of its own: its blocks, you, the thing shown and every quest and near thing, coloured by height. Enter on a thing&apos;s mark leads to it. It needs the game&apos;s ARENA2 folder beside the saves.</source>
        <translation>Die Schaltfläche Karte… (Alt+K, Strg+M) öffnet den Dungeon des gewählten Spielstands in einem eigenen Fenster: seine Blöcke, dich, das angezeigte Objekt und jedes Quest- und nahe Objekt, nach Höhe gefärbt. Eingabe auf der Markierung eines Objekts führt zu ihm. Sie braucht den Ordner ARENA2 des Spiels neben den Spielständen.</translation>
    </message>
    <message>
        <source>Have fun!</source>
        <translation>Viel Spaß!</translation>
    </message>
    <message>
        <source>Tarnholt help</source>
        <translation>Tarnholt-Hilfe</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
</context>
<context>
    <name>tarnholt::ItemTable</name>
    <message>
        <source>%1 blocks</source>
        <translation>%1 Blöcke</translation>
    </message>
    <message>
        <source>about %1</source>
        <translation>etwa %1</translation>
    </message>
    <message>
        <source>only the %L1 nearest of %L2 items listed; Search finds the others by name</source>
        <translation>nur die %L1 nächsten von %L2 Gegenständen gelistet; Suche findet die anderen nach Namen</translation>
    </message>
    <message>
        <source>only the %L1 nearest of %L2 names listed; Search finds the others by name</source>
        <translation>nur die %L1 nächsten von %L2 Namen gelistet; Suche findet die anderen nach Namen</translation>
    </message>
</context>
<context>
    <name>tarnholt::ItemTableModel</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Blöcke</translation>
    </message>
    <message>
        <source>Click to sort by this column, again to reverse, a third time for file order.</source>
        <translation>Klicken sortiert nach dieser Spalte, erneut umgekehrt, ein drittes Mal in Dateireihenfolge.</translation>
    </message>
    <message>
        <source>Straight-line distance on the map, in dungeon blocks of 2048 units; ~ when measured to the item&apos;s holder.
</source>
        <translation>Luftlinie auf der Karte, in Dungeonblöcken zu 2048 Einheiten; ~ wenn zum Träger des Gegenstands gemessen.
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
        <translation>Keine Spielstandplätze (SAVE0 bis SAVE5) in %1. Wähle den Ordner DAGGER des Spiels oder den Ordner, in dem es installiert ist.</translation>
    </message>
    <message>
        <source>Choose the game folder</source>
        <translation>Spielordner wählen</translation>
    </message>
    <message>
        <source>Game folder %1</source>
        <translation>Spielordner %1</translation>
    </message>
    <message>
        <source>Tarnholt — %1</source>
        <translation>Tarnholt – %1</translation>
    </message>
    <message>
        <source>Reading cancelled at %1</source>
        <translation>Lesen um %1 abgebrochen</translation>
    </message>
    <message>
        <source>this slot holds no saved game</source>
        <translation>dieser Platz enthält keinen Spielstand</translation>
    </message>
    <message>
        <source>the last search found nothing</source>
        <translation>die letzte Suche fand nichts</translation>
    </message>
    <message>
        <source>no further item holds the text</source>
        <translation>kein weiterer Gegenstand enthält den Text</translation>
    </message>
    <message>
        <source>the chosen save&apos;s items could not be read</source>
        <translation>die Gegenstände des gewählten Spielstands ließen sich nicht lesen</translation>
    </message>
    <message>
        <source>&amp;ReRead</source>
        <translation>&amp;Lesen</translation>
    </message>
    <message>
        <source>&amp;Game folder…</source>
        <translation>Spiel&amp;ordner…</translation>
    </message>
    <message>
        <source>Show only items</source>
        <translation>Nur Gegenstände</translation>
    </message>
    <message>
        <source>Possible Quest Items</source>
        <translation>Mögliche Quest-Ziele</translation>
    </message>
    <message>
        <source>Quest Item</source>
        <translation>Quest-Gegenstand</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>&amp;Quests…</source>
        <translation>&amp;Quests…</translation>
    </message>
    <message>
        <source>&amp;Map…</source>
        <translation>&amp;Karte…</translation>
    </message>
    <message>
        <source>empty; Find Items lists the items near the player</source>
        <translation>leer; Gegenstände listet die Gegenstände nahe dem Spieler</translation>
    </message>
    <message>
        <source>Saved games</source>
        <translation>Spielstände</translation>
    </message>
    <message>
        <source>The game&apos;s six save slots; choose one to show the player&apos;s position</source>
        <translation>Die sechs Spielstandplätze des Spiels; wähle einen, um die Position des Spielers zu zeigen</translation>
    </message>
    <message>
        <source>Possible quest items</source>
        <translation>Mögliche Quest-Gegenstände</translation>
    </message>
    <message>
        <source>The name of the item to search for, or any part of it. The search is case-sensitive and needs at least two characters. Enter searches.</source>
        <translation>Der Name des gesuchten Gegenstands oder ein Teil davon. Die Suche unterscheidet Groß- und Kleinschreibung und braucht mindestens zwei Zeichen. Eingabe sucht.</translation>
    </message>
    <message>
        <source>Item to search for</source>
        <translation>Gesuchter Gegenstand</translation>
    </message>
    <message>
        <source>Read the saved games and the chosen save&apos;s position again (F5)</source>
        <translation>Die Spielstände und die Position des gewählten Spielstands neu lesen (F5)</translation>
    </message>
    <message>
        <source>Choose the game&apos;s DAGGER folder, the folder the game is installed in, or its DF folder (Ctrl+O)</source>
        <translation>Den Ordner DAGGER des Spiels, den Ordner, in dem es installiert ist, oder seinen Ordner DF wählen (Strg+O)</translation>
    </message>
    <message>
        <source>List the items lying near the player in the chosen save</source>
        <translation>Die Gegenstände nahe dem Spieler im gewählten Spielstand auflisten</translation>
    </message>
    <message>
        <source>Find the first item whose name holds the text in the search box</source>
        <translation>Den ersten Gegenstand finden, dessen Name den Text im Suchfeld enthält</translation>
    </message>
    <message>
        <source>Find the next item whose name holds the text</source>
        <translation>Den nächsten Gegenstand finden, dessen Name den Text enthält</translation>
    </message>
    <message>
        <source>How to use Tarnholt (F1)</source>
        <translation>So benutzt man Tarnholt (F1)</translation>
    </message>
    <message>
        <source>The quests of the chosen save, and where each thing they use lies</source>
        <translation>Die Quests des gewählten Spielstands und wo jedes ihrer Objekte liegt</translation>
    </message>
    <message>
        <source>The chosen save&apos;s dungeon, with you and the things on it (Ctrl+M)</source>
        <translation>Der Dungeon des gewählten Spielstands, mit dir und den Objekten darin (Strg+M)</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Points from the player toward the found item, north up</source>
        <translation>Zeigt vom Spieler zum gefundenen Gegenstand, Norden oben</translation>
    </message>
    <message>
        <source>The full name of the item the search found</source>
        <translation>Der volle Name des gefundenen Gegenstands</translation>
    </message>
    <message>
        <source>What the window read on its own</source>
        <translation>Was das Fenster von selbst gelesen hat</translation>
    </message>
    <message>
        <source>Where the player of the chosen save is</source>
        <translation>Wo der Spieler des gewählten Spielstands ist</translation>
    </message>
    <message>
        <source> (Ctrl+F)</source>
        <translation> (Strg+F)</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Suche</translation>
    </message>
    <message>
        <source>&amp;Again</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>&amp;Find Items</source>
        <translation>&amp;Gegenstände</translation>
    </message>
    <message>
        <source>a search may start</source>
        <translation>eine Suche kann beginnen</translation>
    </message>
    <message>
        <source>no saved game is chosen</source>
        <translation>kein Spielstand ist gewählt</translation>
    </message>
    <message>
        <source>no game folder is chosen</source>
        <translation>kein Spielordner ist gewählt</translation>
    </message>
    <message>
        <source>The items lying near the player; choose one to put its name in the search box</source>
        <translation>Die Gegenstände nahe dem Spieler; wähle einen, um seinen Namen ins Suchfeld zu setzen</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Hide the names that are not items of this save.</source>
        <translation>Blendet die Namen aus, die keine Gegenstände dieses Spielstands sind.</translation>
    </message>
</context>
<context>
    <name>tarnholt::MapMarkList</name>
    <message>
        <source>Marks on the map</source>
        <translation>Markierungen auf der Karte</translation>
    </message>
</context>
<context>
    <name>tarnholt::MapWindow</name>
    <message>
        <source>Tarnholt map</source>
        <translation>Tarnholt-Karte</translation>
    </message>
    <message>
        <source>Tarnholt map — %1</source>
        <translation>Tarnholt-Karte – %1</translation>
    </message>
    <message>
        <source>Map of “%1”</source>
        <translation>Karte von „%1“</translation>
    </message>
    <message>
        <source>This save cannot be read: %1</source>
        <translation>Dieser Spielstand lässt sich nicht lesen: %1</translation>
    </message>
    <message>
        <source>“%1”: %2</source>
        <translation>„%1“: %2</translation>
    </message>
    <message>
        <source>The save&apos;s things cannot be read: %1</source>
        <translation>Die Objekte des Spielstands lassen sich nicht lesen: %1</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Karte</translation>
    </message>
    <message>
        <source>Choose a saved game in the main window to see its map.</source>
        <translation>Wähle im Hauptfenster einen Spielstand, um seine Karte zu sehen.</translation>
    </message>
    <message>
        <source>%1 has no name in the save to be led to.</source>
        <translation>%1 hat im Spielstand keinen Namen, zu dem man geführt werden kann.</translation>
    </message>
</context>
<context>
    <name>tarnholt::QuestModel</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: it goes where you go</source>
        <translation>%1: es geht mit dir, wohin du gehst</translation>
    </message>
    <message>
        <source>East-West %1, Up-Down %2, North-South %3</source>
        <translation>Ost-West %1, Oben-Unten %2, Nord-Süd %3</translation>
    </message>
    <message>
        <source>Quest, and what it uses</source>
        <translation>Quest und was sie nutzt</translation>
    </message>
    <message>
        <source>Code, or what it is</source>
        <translation>Code oder was es ist</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Blöcke</translation>
    </message>
    <message>
        <source>Way from you</source>
        <translation>Weg von dir</translation>
    </message>
    <message>
        <source>Straight-line distance on the map, in dungeon blocks of 2048 units; ~ when measured to the thing&apos;s holder.</source>
        <translation>Luftlinie auf der Karte, in Dungeonblöcken zu 2048 Einheiten; ~ wenn zum Träger des Objekts gemessen.</translation>
    </message>
    <message>
        <source>%1 not in this save</source>
        <translation>%1 nicht in diesem Spielstand</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 in %2</translation>
    </message>
    <message>
        <source>%1 without a name</source>
        <translation>%1 ohne Namen</translation>
    </message>
    <message>
        <source>its item is not in this save</source>
        <translation>ihr Gegenstand ist nicht in diesem Spielstand</translation>
    </message>
    <message>
        <source>its person is not in this save</source>
        <translation>ihre Person ist nicht in diesem Spielstand</translation>
    </message>
    <message>
        <source>its place is not in this save</source>
        <translation>ihr Ort ist nicht in diesem Spielstand</translation>
    </message>
    <message>
        <source>Its texts: %1</source>
        <translation>Ihre Texte: %1</translation>
    </message>
    <message>
        <source>Double-click, or press Enter, to be led to this very thing</source>
        <translation>Doppelklick oder Eingabe führt zu genau diesem Objekt</translation>
    </message>
</context>
<context>
    <name>tarnholt::QuestsWindow</name>
    <message>
        <source>Tarnholt quests</source>
        <translation>Tarnholt-Quests</translation>
    </message>
    <message>
        <source>no quests</source>
        <translation>keine Quests</translation>
    </message>
    <message>
        <source>quest thing</source>
        <translation>Quest-Objekt</translation>
    </message>
    <message>
        <source>%2: %1</source>
        <translation>%2: %1</translation>
    </message>
    <message>
        <source>no distance</source>
        <translation>keine Entfernung</translation>
    </message>
    <message>
        <source>about %1 blocks</source>
        <translation>etwa %1 Blöcke</translation>
    </message>
    <message>
        <source>%1 blocks</source>
        <translation>%1 Blöcke</translation>
    </message>
    <message>
        <source>Quests</source>
        <translation>Quests</translation>
    </message>
    <message>
        <source>Each quest of the chosen save, and under it the items, people and places it uses and the way to each</source>
        <translation>Jede Quest des gewählten Spielstands und darunter die Gegenstände, Personen und Orte, die sie nutzt, und der Weg zu jedem</translation>
    </message>
    <message>
        <source>&amp;Lead to it</source>
        <translation>&amp;Hinführen</translation>
    </message>
    <message>
        <source>Journal</source>
        <translation>Tagebuch</translation>
    </message>
    <message>
        <source>The chosen quest&apos;s journal entries, newest first</source>
        <translation>Die Tagebucheinträge der gewählten Quest, neueste zuerst</translation>
    </message>
    <message>
        <source>&amp;Journal</source>
        <translation>&amp;Tagebuch</translation>
    </message>
    <message>
        <source>Tarnholt quests — %1</source>
        <translation>Tarnholt-Quests – %1</translation>
    </message>
    <message>
        <source>Quests in “%1”</source>
        <translation>Quests in „%1“</translation>
    </message>
    <message>
        <source>This save cannot be read: %1</source>
        <translation>Dieser Spielstand lässt sich nicht lesen: %1</translation>
    </message>
    <message>
        <source>This save holds no quests.</source>
        <translation>Dieser Spielstand enthält keine Quests.</translation>
    </message>
    <message>
        <source>SAVEVARS.DAT does not read: the factions are given by number.</source>
        <translation>SAVEVARS.DAT lässt sich nicht lesen: die Fraktionen stehen als Nummern.</translation>
    </message>
    <message numerus="yes">
        <source>This save&apos;s data for %n quest(s) is damaged: they are left out.</source>
        <translation>
            <numerusform>Die Daten dieses Spielstands für %n Quest sind beschädigt: sie wird ausgelassen.</numerusform>
            <numerusform>Die Daten dieses Spielstands für %n Quests sind beschädigt: sie werden ausgelassen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Choose a saved game in the main window to see its quests.</source>
        <translation>Wähle im Hauptfenster einen Spielstand, um seine Quests zu sehen.</translation>
    </message>
    <message>
        <source>Choose a quest to read its journal.</source>
        <translation>Wähle eine Quest, um ihr Tagebuch zu lesen.</translation>
    </message>
    <message>
        <source>&amp;Journal of %1</source>
        <translation>&amp;Tagebuch von %1</translation>
    </message>
    <message>
        <source>Its texts would be in %1: %2</source>
        <translation>Ihre Texte stünden in %1: %2</translation>
    </message>
    <message>
        <source>The journal holds no entry for this quest.</source>
        <translation>Das Tagebuch enthält keinen Eintrag zu dieser Quest.</translation>
    </message>
    <message>
        <source>%1, in %2</source>
        <translation>%1, in %2</translation>
    </message>
    <message>
        <source>(text %1: %2)</source>
        <translation>(Text %1: %2)</translation>
    </message>
    <message>
        <source>(text %1 is not in %2)</source>
        <translation>(Text %1 steht nicht in %2)</translation>
    </message>
    <message>
        <source>(text %1: not at hand)</source>
        <translation>(Text %1: nicht zur Hand)</translation>
    </message>
    <message>
        <source>Show the chosen thing in the main window: its name, the directions and the compass, for this very thing even where another has the same name</source>
        <translation>Das gewählte Objekt im Hauptfenster zeigen: Name, Richtungen und Kompass, für genau dieses Objekt, auch wo ein anderes denselben Namen hat</translation>
    </message>
    <message>
        <source>This save&apos;s data is damaged: no quest can be read.</source>
        <translation>Die Daten dieses Spielstands sind beschädigt: keine Quest lässt sich lesen.</translation>
    </message>
    <message>
        <source>New in the journal of %1: %2.</source>
        <translation>Neu im Tagebuch von %1: %2.</translation>
    </message>
    <message>
        <source>New in the journal of %1: %2. %3</source>
        <translation>Neu im Tagebuch von %1: %2. %3</translation>
    </message>
    <message>
        <source>&amp;Journal of %1, a new entry since the game saved</source>
        <translation>&amp;Tagebuch von %1, ein neuer Eintrag, seit das Spiel gespeichert hat</translation>
    </message>
    <message>
        <source>The journal of %1 reads otherwise now.</source>
        <translation>Das Tagebuch von %1 lautet jetzt anders.</translation>
    </message>
    <message>
        <source>&amp;Journal of %1, changed since the game saved</source>
        <translation>&amp;Tagebuch von %1, geändert, seit das Spiel gespeichert hat</translation>
    </message>
</context>
<context>
    <name>tarnholt::SaveListModel</name>
    <message>
        <source>%1, saved %2</source>
        <translation>%1, gespeichert %2</translation>
    </message>
    <message>
        <source>No saved games found. Choose the game folder…</source>
        <translation>Keine Spielstände gefunden. Wähle den Spielordner …</translation>
    </message>
    <message>
        <source>Press &quot;Game folder…&quot; (Ctrl+O) and choose the game&apos;s DAGGER folder</source>
        <translation>Drücke „Spielordner…“ (Strg+O) und wähle den Ordner DAGGER des Spiels</translation>
    </message>
    <message>
        <source>(empty slot %1)</source>
        <translation>(leerer Platz %1)</translation>
    </message>
</context>
<context>
    <name>tarnholt::SessionView</name>
    <message>
        <source>This slot holds no saved game</source>
        <translation>Dieser Platz enthält keinen Spielstand</translation>
    </message>
    <message>
        <source>Gone from this save: %1</source>
        <translation>Nicht mehr in diesem Spielstand: %1</translation>
    </message>
    <message>
        <source>Back in this save: %1</source>
        <translation>Wieder in diesem Spielstand: %1</translation>
    </message>
    <message>
        <source>Not found again</source>
        <translation>Nicht wiedergefunden</translation>
    </message>
    <message>
        <source>Not found once</source>
        <translation>Kein weiteres Mal gefunden</translation>
    </message>
    <message>
        <source>Not searched: %1</source>
        <translation>Nicht gesucht: %1</translation>
    </message>
    <message>
        <source>The search needs at least %1 characters.</source>
        <translation>Die Suche braucht mindestens %1 Zeichen.</translation>
    </message>
    <message>
        <source>You carry nothing listed</source>
        <translation>Du trägst nichts Gelistetes</translation>
    </message>
    <message>
        <source>Compass: %1</source>
        <translation>Kompass: %1</translation>
    </message>
    <message>
        <source>???</source>
        <translation>???</translation>
    </message>
    <message>
        <source>Found item: %1</source>
        <translation>Gefundener Gegenstand: %1</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Place not known</source>
        <translation>Ort nicht bekannt</translation>
    </message>
    <message>
        <source>1 name listed</source>
        <translation>1 Name gelistet</translation>
    </message>
    <message>
        <source>%1 names listed</source>
        <translation>%1 Namen gelistet</translation>
    </message>
    <message>
        <source>Reading the save… (Esc cancels)</source>
        <translation>Spielstand wird gelesen … (Esc bricht ab)</translation>
    </message>
    <message>
        <source>Hide the names that are not items of this save.</source>
        <translation>Blendet die Namen aus, die keine Gegenstände dieses Spielstands sind.</translation>
    </message>
    <message>
        <source>This save&apos;s data is damaged: no name is known to be an item.</source>
        <translation>Die Daten dieses Spielstands sind beschädigt: von keinem Namen ist bekannt, dass er ein Gegenstand ist.</translation>
    </message>
</context>
</TS>
