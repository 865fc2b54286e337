<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Directions</name>
    <message numerus="yes">
        <source>about %1 blocks away</source>
        <translation>
            <numerusform>about %1 blocks away</numerusform>
            <numerusform>about %1 blocks away</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MapWords</name>
    <message numerus="yes">
        <source>%n blocks north of you</source>
        <translation>
            <numerusform>one block north of you</numerusform>
            <numerusform>%n blocks north of you</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n blocks south of you</source>
        <translation>
            <numerusform>one block south of you</numerusform>
            <numerusform>%n blocks south of you</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n blocks east of you</source>
        <translation>
            <numerusform>one block east of you</numerusform>
            <numerusform>%n blocks east of you</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n blocks west of you</source>
        <translation>
            <numerusform>one block west of you</numerusform>
            <numerusform>%n blocks west of you</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n blocks north</source>
        <translation>
            <numerusform>%n block north</numerusform>
            <numerusform>%n blocks north</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n blocks south</source>
        <translation>
            <numerusform>%n block south</numerusform>
            <numerusform>%n blocks south</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n blocks east</source>
        <translation>
            <numerusform>%n block east</numerusform>
            <numerusform>%n blocks east</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n blocks west</source>
        <translation>
            <numerusform>%n block west</numerusform>
            <numerusform>%n blocks west</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n units below, on your level</source>
        <translation>
            <numerusform>%n unit below, on your level</numerusform>
            <numerusform>%n units below, on your level</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n units above, on your level</source>
        <translation>
            <numerusform>%n unit above, on your level</numerusform>
            <numerusform>%n units above, on your level</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n units below</source>
        <translation>
            <numerusform>%n unit below</numerusform>
            <numerusform>%n units below</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n units above</source>
        <translation>
            <numerusform>%n unit above</numerusform>
            <numerusform>%n units above</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %n levels down</source>
        <translation>
            <numerusform>%1, %n level down</numerusform>
            <numerusform>%1, %n levels down</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %n levels up</source>
        <translation>
            <numerusform>%1, %n level up</numerusform>
            <numerusform>%1, %n levels up</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tarnholt::DungeonMapWidget</name>
    <message numerus="yes">
        <source>%n blocks, north up, %1 marks. Page Down and Page Up go through the marks, Enter leads to one; plus and minus zoom, the arrows pan, 0 fits the map.</source>
        <translation>
            <numerusform>%n block, north up, %1 marks. Page Down and Page Up go through the marks, Enter leads to one; plus and minus zoom, the arrows pan, 0 fits the map.</numerusform>
            <numerusform>%n blocks, north up, %1 marks. Page Down and Page Up go through the marks, Enter leads to one; plus and minus zoom, the arrows pan, 0 fits the map.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tarnholt::QuestsWindow</name>
    <message numerus="yes">
        <source>This save&apos;s data for %n quest(s) is damaged: they are left out.</source>
        <translation>
            <numerusform>This save&apos;s data for %n quest is damaged: it is left out.</numerusform>
            <numerusform>This save&apos;s data for %n quests is damaged: they are left out.</numerusform>
        </translation>
    </message>
</context>
</TS>
