<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AccessibleText</name>
    <message>
        <source>Compass: no item found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compass: item straight below</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compass: item straight above</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compass: item where the player stands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compass: item to the east</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compass: item to the north-east</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compass: item to the north</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compass: item to the north-west</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compass: item to the west</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compass: item to the south-west</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compass: item to the south</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compass: item to the south-east</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CoreWords</name>
    <message>
        <source>world</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>player character</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>player movement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>player&apos;s view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3D object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>flat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>spell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>guild membership</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>disease or poison</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>quest data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>quest holder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>monster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>soul-trap effect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>trapped soul</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>logbook</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bank accounts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>former class</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>former guild</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>blessing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>potion recipe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>door</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>treasure pile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>marker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>goods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>town block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nonworld</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>quest place</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>quest person</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hit effect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>town block data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>corpse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>person</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>townsperson</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dungeon block quarter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>automap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>container</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pedestrian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>item in repair</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rented-room loot pile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stored building</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>random creature marker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fixed creature marker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(not a record)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>item carried by you</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>item carried by a monster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>item in a treasure pile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>item at a marker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>item among goods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>item on a corpse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>item carried by a person</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>item carried by a townsperson</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>item in a container</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>item in a rented room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>item carried by a quest person</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>item in your wagon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>item in your house</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>item on your ship</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>item in your tavern room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>item left for repair</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You carry it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You carry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In your wagon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In your house</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On your ship</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In your tavern room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left for repair</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>place</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rewarded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not rewarded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In a dungeon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In the wilderness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outside</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In a building</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Somewhere the save does not name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the search text holds a control character, which no item&apos;s name has; type the name&apos;s letters</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Directions</name>
    <message>
        <source>Go</source>
        <comment>the first word of a direction line: Go East 900</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>East</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>West</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>North</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>South</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go East-West ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go North-South ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go Up-Down ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>East %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>West %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>North %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>South %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <comment>the way on each axis: East 2048, South 0, Up 256</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>at the same spot as you</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>straight below you</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>straight above you</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>less than 0.1 blocks away</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>about %1 blocks away</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ItemFacts</name>
    <message>
        <source>its own position is 0,0,0: measured to its holder, assumed to lie where it lies</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QuietView</name>
    <message>
        <source>empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SaveEntryDelegate</name>
    <message>
        <source>Saved %1 at %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SpokenCells</name>
    <message>
        <source>row %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>blank</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SpokenWords</name>
    <message>
        <source>%1&apos;s position unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 at east-west %2, north-south %3, up-down %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatusLightWords</name>
    <message>
        <source>Working, please wait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not ready: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wait</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatusWords</name>
    <message>
        <source>; &apos;%1&apos; found again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; &apos;%1&apos; is no longer where it was</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; &apos;%1&apos; is back, and shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; position read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; position re-read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; position re-read and searched again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; position re-read and items listed again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; position re-read, items listed and searched again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; the chosen slot holds no saved game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; items listed again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; searched again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; items listed and searched again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>slot %1 &apos;%2&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; no save written since</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; written since: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved games read again at %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved games</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slot %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 changed at %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slot %1 &apos;%2&apos; saved at %3: now shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &apos;%1&apos; is still being written (%2); showing the last reading until it reads whole</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Finds the object of a Daggerfall quest in a saved game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game&apos;s DAGGER folder, or the folder it is installed in.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarnholt</name>
    <message>
        <source>, quest %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a quest&apos;s thing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(not a record): the save holds no thing of this name, so its position is only a guess</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>listed from the save&apos;s own data: its name is not stored as the others are</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Directions to its holder: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Letter case counts: the list has “%1”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>quest %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>quest %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarnholt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarnholt::CompassWidget</name>
    <message>
        <source>North is up (N). The red needle points to the found thing; a silver dot is a listed thing, a large yellow dot a quest&apos;s thing. The farthest dot lies just inside the rim.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarnholt::CoordinatePanel</name>
    <message>
        <source>East-West</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up-Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>North-South</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Positions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item last found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player east-west</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player north-south</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player up-down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item east-west</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item north-south</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item up-down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item last found, east-west</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item last found, north-south</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item last found, up-down</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarnholt::DirectionsPanel</name>
    <message>
        <source>How far east or west the item lies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How far north or south the item lies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How far up or down the item lies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>East-West ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>North- South ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up-Down ?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarnholt::DungeonMapPanel</name>
    <message>
        <source>&amp;Marks on the map:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarnholt::DungeonMapWidget</name>
    <message>
        <source>You (the way you face)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shown thing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quest thing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Near thing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On your level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ᤒ levels above</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ᤱ level below</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No map: choose a save in a dungeon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dungeon map: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dungeon map of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n blocks, north up, %1 marks. Page Down and Page Up go through the marks, Enter leads to one; plus and minus zoom, the arrows pan, 0 fits the map.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>a quest thing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, a quest thing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>last found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outside the dungeon&apos;s blocks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block %1,%2 (%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, the starting block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; its plan could not be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 — north up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarnholt::HelpWindow</name>
    <message>
        <source>Tarnholt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USING THIS PROGRAM IS CHEATING AND MAY RUIN A LOT OF THE FUN OF Daggerfall.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press Game folder… (Ctrl+O) once and choose the main Daggerfall directory, the DAGGER folder that holds the save folders SAVE0 to SAVE5, or the folder the game is installed in. Tarnholt remembers it, and reads your saves again by itself each time the game saves (F5 or ReRead reads them at once). Tarnholt will frequently help locate the object of a quest in a dungeon, giving you both the direction and the distance to the object.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The names of your saved games appear in the list at the upper right; the line under the coordinates says where the chosen save&apos;s player is, and each save&apos;s tooltip says it too. Click one to choose it. The Find Items button then lists the possible objects in that save game. Right after you enter a dungeon the list is short; it grows as objects pile up, for example on dead monsters. Click an object in the Possible Quest Items list to copy it to the search box, or type a few letters of its name into the search box instead (Ctrl+F goes there; this is case sensitive!).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Search button looks for the item and shows its full name under the search box: a search for &quot;Long&quot; shows &quot;Longsword&quot; or &quot;Long shirt&quot;, for example. The compass points toward the object, and the distances North-South, East-West and Up-Down are given. Levels are 256 units apart, and a larger Up-Down value lies lower: with the player at 512, an item at 540 lies a little below, and the directions read &quot;Go Down 28&quot;. The Again button searches farther in the file for the quest item; when it finds nothing more, the last position found stays, dimmed. F1 opens this help, Esc closes it, Ctrl+Q quits.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A green caption with a tick (Search ✓) means a search can start; a red one with a cross (Search ✗) that it cannot, or that the last search found nothing. The button&apos;s tooltip says which; a button that cannot act at all is greyed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list of items has three columns: Name; Kind, what the save says the name is (an item, an item in a chest or on a monster, a monster, or a name the save lists no thing for); and Blocks, how far away it lies across the map, &quot;~&quot; where it is measured to the thing that holds it. Click a heading to sort by it, again to reverse, a third time for file order. A bold row is marked as the object of a quest; a grey one belongs to no thing; an italic one was listed from the save&apos;s own data. Show only items hides every row that is no item. The row of the thing shown is highlighted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter or a double-click on a row leads straight to that very row, even when another thing has the same name; Search does the same after a click on a row. A thing inside a chest or carried by a monster leads to its holder, and the line under its name says so. The dots on the compass are the listed items, a bigger bright dot a quest&apos;s; the map fits them, the farthest just inside the rim. When the game saves, Tarnholt finds the same thing again, or says it is gone, and finds it again when it is back. Each saved game shows when it was saved; when the game saves into another slot, that save is shown, as you are playing it. The line at the foot of the window says what was read on its own, or by ReRead, and when.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Quests… button (Alt+Q) opens the quests of the chosen save in a window of its own beside this one: each quest by its faction and the place of its latest journal entry, with its code and whether it is rewarded, and the items, people and places it uses, with what each is, how many blocks away it lies and the way there; below them the chosen quest&apos;s journal, newest first. Double-click a thing, or choose it and press Enter or Lead to it, and the main window leads to that very thing, even where another has the same name. A found item a quest uses names that quest under its name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Map… button (Alt+M, Ctrl+M) opens the chosen save&apos;s dungeon in a window of its own: its blocks, you, the thing shown and every quest and near thing, coloured by height. Enter on a thing&apos;s mark leads to it. It needs the game&apos;s ARENA2 folder beside the saves.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Have fun!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarnholt help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarnholt::ItemTable</name>
    <message>
        <source>quest thing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 blocks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>about %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>only the %L1 nearest of %L2 items listed; Search finds the others by name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>only the %L1 nearest of %L2 names listed; Search finds the others by name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarnholt::ItemTableModel</name>
    <message>
        <source>, listed from the save&apos;s own data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to sort by this column, again to reverse, a third time for file order.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Straight-line distance on the map, in dungeon blocks of 2048 units; ~ when measured to the item&apos;s holder.
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarnholt::MainWindow</name>
    <message>
        <source>Tarnholt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No save slots (SAVE0 to SAVE5) in %1. Choose the game&apos;s DAGGER folder, or the folder the game is installed in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the game folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game folder %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarnholt — %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 name listed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 names listed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>???</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading cancelled at %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading the save… (Esc cancels)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this slot holds no saved game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the last search found nothing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no further item holds the text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the chosen save&apos;s items could not be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This slot holds no saved game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide the names that no item record of the save holds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This save&apos;s %1: no name is known to be an item or not.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gone from this save: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back in this save: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not found again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not found once</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not searched: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The search needs at least %1 characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You carry nothing listed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compass: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Found item: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place not known</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;ReRead</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Game folder…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show only items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Possible Quest Items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quest Item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quests…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Map…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>empty; Find Items lists the items near the player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved games</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game&apos;s six save slots; choose one to show the player&apos;s position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Possible quest items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name of the item to search for, or any part of it. The search is case-sensitive and needs at least two characters. Enter searches.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item to search for</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read the saved games and the chosen save&apos;s position again (F5)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the game&apos;s DAGGER folder, the folder the game is installed in, or its DF folder (Ctrl+O)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List the items lying near the player in the chosen save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find the first item whose name holds the text in the search box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find the next item whose name holds the text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How to use Tarnholt (F1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The quests of the chosen save, and where each thing they use lies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The chosen save&apos;s dungeon, with you and the things on it (Ctrl+M)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Points from the player toward the found item, north up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The full name of the item the search found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What the window read on its own</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where the player of the chosen save is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (Ctrl+F)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Find Items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a search may start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no saved game is chosen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no game folder is chosen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The items lying near the player; choose one to put its name in the search box</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarnholt::MapMarkList</name>
    <message>
        <source>Marks on the map</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarnholt::MapWindow</name>
    <message>
        <source>Tarnholt map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarnholt map — %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Map of “%1”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This save cannot be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1”: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The save&apos;s things cannot be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a saved game in the main window to see its map.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has no name in the save to be led to.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarnholt::QuestModel</name>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: record %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>quest %1, text file %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not in this save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: it goes where you go</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>East-West %1, Up-Down %2, North-South %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double-click, or press Enter, to be led to this very record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quest, and what it uses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code, or what it is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Way from you</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Straight-line distance on the map, in dungeon blocks of 2048 units; ~ when measured to the thing&apos;s holder.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarnholt::QuestsWindow</name>
    <message>
        <source>Tarnholt quests</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no quests</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>quest thing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%2: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>about %1 blocks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 blocks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quests</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each quest of the chosen save, and under it the items, people and places it uses and the way to each</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Lead to it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the chosen thing&apos;s record in the main window: its name, the directions and the compass, for this very record even where another has the same name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Journal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The chosen quest&apos;s journal entries, newest first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Journal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarnholt quests — %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quests in “%1”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This save cannot be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This save&apos;s %1: no quest can be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This save holds no quests.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SAVEVARS.DAT does not read: the factions are given by number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>This save&apos;s data for %n quest(s) is damaged: they are left out.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Choose a saved game in the main window to see its quests.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a quest to read its journal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Journal of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its texts would be in %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The journal holds no entry for this quest.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, in %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(text %1: %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(text %1 is not in %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(text %1: not at hand)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarnholt::SaveListModel</name>
    <message>
        <source>%1, saved %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No saved games found. Choose the game folder…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press &quot;Game folder…&quot; (Ctrl+O) and choose the game&apos;s DAGGER folder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
