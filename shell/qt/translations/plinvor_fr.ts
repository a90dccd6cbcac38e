<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>DisplayConnection</name>
    <message>
        <source>(unset)</source>
        <translation>(non défini)</translation>
    </message>
    <message>
        <source>, then </source>
        <translation>, puis </translation>
    </message>
    <message>
        <source>Plinvor: cannot open a display: tried %1</source>
        <extracomment>%1 names each platform tried, with its setting.</extracomment>
        <translation>Plinvor : impossible d&apos;ouvrir un affichage : essayé %1</translation>
    </message>
    <message>
        <source>%1 (no such platform)</source>
        <extracomment>%1 is a platform name that Qt has no plugin for.</extracomment>
        <translation>%1 (aucune plateforme de ce nom)</translation>
    </message>
    <message>
        <source>Plinvor: the connection to the display was lost: %1</source>
        <extracomment>%1 is the platform that the program was connected through, with its setting.</extracomment>
        <translation>Plinvor : la connexion à l&apos;affichage a été perdue : %1</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Closes Plinvor</source>
        <translation>Ferme Plinvor</translation>
    </message>
    <message>
        <source>CFP francs</source>
        <translation>francs CFP</translation>
    </message>
    <message>
        <source>Amount in CFP francs; the French francs and the euros follow as you type</source>
        <translation>Montant en francs CFP ; les francs français et les euros suivent la saisie</translation>
    </message>
    <message>
        <source>French francs</source>
        <translation>francs français</translation>
    </message>
    <message>
        <source>Amount in French francs; the CFP francs and the euros follow as you type</source>
        <translation>Montant en francs français ; les francs CFP et les euros suivent la saisie</translation>
    </message>
    <message>
        <source>euros</source>
        <translation>euros</translation>
    </message>
    <message>
        <source>Amount in euros; the CFP francs and the French francs follow as you type</source>
        <translation>Montant en euros ; les francs CFP et les francs français suivent la saisie</translation>
    </message>
</context>
</TS>
