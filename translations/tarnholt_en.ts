<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Directions</name>
    <message numerus="yes">
        <source>about %1 blocks away</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tarnholt::DungeonMapWidget</name>
    <message numerus="yes">
        <source>%n blocks, north up, %1 marks. Page Down and Page Up go through the marks, Enter leads to one; plus and minus zoom, the arrows pan, 0 fits the map.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tarnholt::QuestsWindow</name>
    <message numerus="yes">
        <source>This save&apos;s data for %n quest(s) is damaged: they are left out.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
</TS>
