<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Actions</name>
    <message>
        <source>Unable to open file: %1</source>
        <translation>Datei kann nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>Unable to write file: %1</source>
        <translation>Datei kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>Write Actions Failed</source>
        <translation>Speichern der Aktionen fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>AddCharactersEvent</name>
    <message>
        <source>Add Characters: %1%2</source>
        <translation>Charaktere hinzufügen: %1%2</translation>
    </message>
    <message>
        <source> (Hidden)</source>
        <translation> (verborgen)</translation>
    </message>
</context>
<context>
    <name>AddMonsterEvent</name>
    <message>
        <source>Add Monster: %1%2</source>
        <translation>Monster hinzufügen: %1%2</translation>
    </message>
    <message>
        <source> (Hidden)</source>
        <translation> (verborgen)</translation>
    </message>
</context>
<context>
    <name>AddMonstersEvent</name>
    <message>
        <source>Add Encounter: %1%2</source>
        <translation>Begegnung hinzufügen: %1%2</translation>
    </message>
    <message>
        <source> (Hidden)</source>
        <translation> (verborgen)</translation>
    </message>
</context>
<context>
    <name>AdjustInitiativeEvent</name>
    <message>
        <source>Initiative +%1: %2</source>
        <translation>Initiative +%1: %2</translation>
    </message>
    <message>
        <source>Initiative %1: %2</source>
        <translation>Initiative %1: %2</translation>
    </message>
</context>
<context>
    <name>AdministerFirstAidEvent</name>
    <message>
        <source>Second Wind (First Aid): </source>
        <translation>Zweiter Atem (Erste Hilfe): </translation>
    </message>
</context>
<context>
    <name>ApplyDialog</name>
    <message>
        <source>ongoing damage</source>
        <translation>andauernder Schaden</translation>
    </message>
    <message>
        <source>regeneration</source>
        <translation>Regeneration</translation>
    </message>
    <message>
        <source>&lt;p&gt;Click yes below, if the %1 should be applied. The amount to be applied can be changed.</source>
        <translation>&lt;p&gt;Klicke unten auf Ja, wenn %1 angewendet werden soll. Die Höhe kann geändert werden.</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Note&lt;/b&gt;, the following adjustments may apply: %1.</source>
        <translation>&lt;p&gt;&lt;b&gt;Hinweis&lt;/b&gt;: Folgende Anpassungen können gelten: %1.</translation>
    </message>
    <message>
        <source>Apply %1 to &lt;b&gt;%2&lt;/b&gt;:</source>
        <translation>%1 auf &lt;b&gt;%2&lt;/b&gt; anwenden:</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>Anpassungen</translation>
    </message>
    <message>
        <source>This is the effect that will be applied</source>
        <translation>Dieser Effekt wird angewendet</translation>
    </message>
    <message>
        <source>Adjust the %1 amount if required</source>
        <translation>Höhe (%1) bei Bedarf anpassen</translation>
    </message>
    <message>
        <source>Ongoing Damage</source>
        <translation>Andauernder Schaden</translation>
    </message>
    <message>
        <source>Regeneration</source>
        <translation>Regeneration</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>BonusStep</name>
    <message>
        <source> AC</source>
        <translation> RK</translation>
    </message>
    <message>
        <source>  F</source>
        <translation>  Z</translation>
    </message>
    <message>
        <source>  R</source>
        <translation>  R</translation>
    </message>
    <message>
        <source>  W</source>
        <translation>  W</translation>
    </message>
    <message>
        <source> Hit</source>
        <translation> Angr</translation>
    </message>
    <message>
        <source>  Dmg</source>
        <translation>  Schad</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>RW</translation>
    </message>
    <message>
        <source>&lt;b&gt;vs&lt;/b&gt;</source>
        <translation>&lt;b&gt;gegen&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Bonus/Penalty</source>
        <translation>Bonus/Malus</translation>
    </message>
</context>
<context>
    <name>CharacterListModel</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>Characters</name>
    <message>
        <source>New Character</source>
        <translation>Neuer Charakter</translation>
    </message>
    <message>
        <source>New Character %1</source>
        <translation>Neuer Charakter %1</translation>
    </message>
    <message>
        <source>Loading characters...</source>
        <translation>Charaktere werden geladen...</translation>
    </message>
    <message>
        <source>Directory not Found</source>
        <translation>Ordner nicht gefunden</translation>
    </message>
    <message>
        <source>Directory &lt;b&gt;Characters&lt;/b&gt; not found in %1.</source>
        <translation>Der Ordner &lt;b&gt;Characters&lt;/b&gt; wurde in %1 nicht gefunden.</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Erstellen</translation>
    </message>
    <message>
        <source>No Characters Found</source>
        <translation>Keine Charaktere gefunden</translation>
    </message>
    <message>
        <source>No characters could be loaded from &lt;b&gt;Characters&lt;/b&gt; directory in %1.</source>
        <translation>Aus dem Ordner &lt;b&gt;Characters&lt;/b&gt; in %1 konnten keine Charaktere geladen werden.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
</context>
<context>
    <name>CharacterWindow</name>
    <message>
        <source>Select...</source>
        <translation>Wählen...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Name:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Name:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Class:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Klasse:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Race:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Volk:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Role:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Rolle:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Level:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Stufe:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Alignment:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Gesinnung:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Languages:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Sprachen:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Defenses</source>
        <translation>Verteidigung</translation>
    </message>
    <message>
        <source>&lt;b&gt;AC&lt;/b&gt;</source>
        <translation>&lt;b&gt;RK&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Fortitude&lt;/b&gt;</source>
        <translation>&lt;b&gt;Zähigkeit&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Reflex&lt;/b&gt;</source>
        <translation>&lt;b&gt;Reflex&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Will&lt;/b&gt;</source>
        <translation>&lt;b&gt;Wille&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>Gesundheit</translation>
    </message>
    <message>
        <source>&lt;b&gt;Hit Points&lt;/b&gt;</source>
        <translation>&lt;b&gt;Trefferpunkte&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Healing Surges&lt;/b&gt;</source>
        <translation>&lt;b&gt;Heilschübe&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Aktionen</translation>
    </message>
    <message>
        <source>&lt;b&gt;Speed&lt;/b&gt;</source>
        <translation>&lt;b&gt;Bewegungsrate&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Initiative&lt;/b&gt;</source>
        <translation>&lt;b&gt;Initiative&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Action Points&lt;/b&gt;</source>
        <translation>&lt;b&gt;Aktionspunkte&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Perception&lt;/b&gt;</source>
        <translation>&lt;b&gt;Wahrnehmung&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Insight&lt;/b&gt;</source>
        <translation>&lt;b&gt;Motiv erkennen&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Abilities</source>
        <translation>Attribute</translation>
    </message>
    <message>
        <source>&lt;b&gt;STR&lt;/b&gt;</source>
        <translation>&lt;b&gt;ST&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;CON&lt;/b&gt;</source>
        <translation>&lt;b&gt;KO&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;DEX&lt;/b&gt;</source>
        <translation>&lt;b&gt;GE&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;INT&lt;/b&gt;</source>
        <translation>&lt;b&gt;IN&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;WIS&lt;/b&gt;</source>
        <translation>&lt;b&gt;WE&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;CHA&lt;/b&gt;</source>
        <translation>&lt;b&gt;CH&lt;/b&gt;</translation>
    </message>
    <message>
        <source>*.gif, *.jpg, *.png, etc.</source>
        <translation>*.gif, *.jpg, *.png usw.</translation>
    </message>
    <message>
        <source>You have just deleted a character called &lt;b&gt;%1&lt;/b&gt;.&lt;p&gt;You must save the change before you can create another character with the same name.</source>
        <translation>Sie haben gerade einen Charakter namens &lt;b&gt;%1&lt;/b&gt; gelöscht.&lt;p&gt;Speichern Sie diese Änderung, bevor Sie einen neuen Charakter mit demselben Namen anlegen.</translation>
    </message>
    <message>
        <source>You already have a character called &lt;b&gt;%1&lt;/b&gt;.&lt;p&gt;Another one would cause confusion!</source>
        <translation>Es gibt bereits einen Charakter namens &lt;b&gt;%1&lt;/b&gt;.&lt;p&gt;Ein zweiter würde nur für Verwirrung sorgen!</translation>
    </message>
    <message>
        <source>Duplicate %1</source>
        <translation>%1 doppelt</translation>
    </message>
    <message>
        <source>Character Creator</source>
        <translation>Charaktererstellung</translation>
    </message>
    <message>
        <source>Enter filter text</source>
        <translation>Filtertext eingeben</translation>
    </message>
    <message>
        <source>Stat Block Text</source>
        <translation>Werteblock-Text</translation>
    </message>
    <message>
        <source>Edit Details</source>
        <translation>Details bearbeiten</translation>
    </message>
    <message>
        <source>Program Powers</source>
        <translation>Kräfte programmieren</translation>
    </message>
    <message>
        <source>Import Changes</source>
        <translation>Änderungen importieren</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Create a new character</source>
        <translation>Einen neuen Charakter anlegen</translation>
    </message>
    <message>
        <source>Add From File...</source>
        <translation>Aus Datei hinzufügen...</translation>
    </message>
    <message>
        <source>Create a character from a .dnd4e or .monster file</source>
        <translation>Einen Charakter aus einer .dnd4e- oder .monster-Datei anlegen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Remove the selected character</source>
        <translation>Den gewählten Charakter entfernen</translation>
    </message>
    <message>
        <source>Revert All</source>
        <translation>Alles verwerfen</translation>
    </message>
    <message>
        <source>Discard all changes</source>
        <translation>Alle Änderungen verwerfen</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Alles speichern</translation>
    </message>
    <message>
        <source>Save all changes</source>
        <translation>Alle Änderungen speichern</translation>
    </message>
    <message>
        <source>Stat block writeable</source>
        <translation>Werteblock änderbar</translation>
    </message>
    <message>
        <source>When your Character changes, for example due to level up, you can import the changes by selecting the file here. Once a file has been  selected, press the &apos;Refresh&apos; button below to load changes at any time.</source>
        <translation>Ändert sich Ihr Charakter, etwa durch einen Stufenaufstieg, können Sie die Änderungen importieren, indem Sie hier die Datei wählen. Sobald eine Datei gewählt ist, lädt die Schaltfläche &apos;Aktualisieren&apos; unten die Änderungen jederzeit.</translation>
    </message>
    <message>
        <source>Import changes by selecting a .dnd4e or .monster file</source>
        <translation>Änderungen aus einer gewählten .dnd4e- oder .monster-Datei importieren</translation>
    </message>
    <message>
        <source>Automatically import changes during an extended rest</source>
        <translation>Änderungen bei einer ausgedehnten Rast automatisch importieren</translation>
    </message>
    <message>
        <source>Check to automatically import changes from the selected file during an extended rest</source>
        <translation>Ankreuzen, um Änderungen aus der gewählten Datei bei einer ausgedehnten Rast automatisch zu importieren</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Import changes from the selected file</source>
        <translation>Änderungen aus der gewählten Datei importieren</translation>
    </message>
    <message>
        <source>Import changes from a .dnd4e or .monster File</source>
        <translation>Änderungen aus einer .dnd4e- oder .monster-Datei importieren</translation>
    </message>
    <message>
        <source>&lt;b&gt;File:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Datei:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Path:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Pfad:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>%1 löschen</translation>
    </message>
    <message>
        <source>Do you really want to delete &lt;b&gt;%1&lt;/b&gt;?&lt;p&gt;This action can be undone by clicking &apos;Revert All&apos;. The file, &apos;%2&apos;, will only be deleted when you click &apos;Save All&apos;.</source>
        <translation>Wollen Sie &lt;b&gt;%1&lt;/b&gt; wirklich löschen?&lt;p&gt;Dies lässt sich mit &apos;Alles verwerfen&apos; rückgängig machen. Die Datei &apos;%2&apos; wird erst gelöscht, wenn Sie auf &apos;Alles speichern&apos; klicken.</translation>
    </message>
    <message>
        <source>Revert All Changes</source>
        <translation>Alle Änderungen verwerfen</translation>
    </message>
    <message>
        <source>Do you really want to discard all changes?&lt;p&gt;This action will restore all Characters to the last saved state.</source>
        <translation>Wollen Sie wirklich alle Änderungen verwerfen?&lt;p&gt;Alle Charaktere kehren dann zum zuletzt gespeicherten Stand zurück.</translation>
    </message>
    <message>
        <source>File Not Found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>Import file, &lt;b&gt;%1&lt;/b&gt;, not found.</source>
        <translation>Die Importdatei &lt;b&gt;%1&lt;/b&gt; wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Cannot Import</source>
        <translation>Import nicht möglich</translation>
    </message>
    <message>
        <source>The file &lt;b&gt;%1&lt;/b&gt; is no character-builder or monster file that can be read, so nothing was imported.</source>
        <translation>Die Datei &lt;b&gt;%1&lt;/b&gt; ist keine lesbare Character-Builder- oder Monsterdatei; es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>No Name</source>
        <translation>Kein Name</translation>
    </message>
    <message>
        <source>A character needs a name.</source>
        <translation>Ein Charakter braucht einen Namen.</translation>
    </message>
    <message>
        <source>Name Too Long</source>
        <translation>Name zu lang</translation>
    </message>
    <message>
        <source>The name &lt;b&gt;%1&lt;/b&gt; has %2 characters; a character&apos;s name has at most %3.</source>
        <translation>Der Name &lt;b&gt;%1&lt;/b&gt; hat %2 Zeichen; der Name eines Charakters hat höchstens %3.</translation>
    </message>
    <message>
        <source>Unusable Name</source>
        <translation>Name nicht verwendbar</translation>
    </message>
    <message>
        <source>The name &lt;b&gt;%1&lt;/b&gt; holds a character that cannot be shown, such as a tab.</source>
        <translation>Der Name &lt;b&gt;%1&lt;/b&gt; enthält ein Zeichen, das sich nicht anzeigen lässt, etwa einen Tabulator.</translation>
    </message>
    <message>
        <source>%1 The character keeps the name &lt;b&gt;%2&lt;/b&gt;.</source>
        <translation>%1 Der Charakter behält den Namen &lt;b&gt;%2&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>%1 The text is taken once the name is mended.</source>
        <translation>%1 Der Text wird übernommen, sobald der Name berichtigt ist.</translation>
    </message>
    <message>
        <source>%1 The text is not taken: leaving the box puts the character&apos;s own text back.</source>
        <translation>%1 Der Text wird nicht übernommen: Beim Verlassen des Felds kehrt der eigene Text des Charakters zurück.</translation>
    </message>
</context>
<context>
    <name>ConditionStep</name>
    <message>
        <source>Positive effect </source>
        <translation>Positiver Effekt </translation>
    </message>
    <message>
        <source>&lt;b&gt;Comment&lt;/b&gt;</source>
        <translation>&lt;b&gt;Kommentar&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Condition/Effect</source>
        <translation>Zustand/Effekt</translation>
    </message>
    <message>
        <source>Check if the conditon is good for the target%1</source>
        <translation>Ankreuzen, wenn der Zustand für das Ziel vorteilhaft ist%1</translation>
    </message>
</context>
<context>
    <name>CreatePowerDialog</name>
    <message>
        <source>Melee</source>
        <translation>Nahkampf</translation>
    </message>
    <message>
        <source>Melee (basic)</source>
        <translation>Nahkampf (Grundangriff)</translation>
    </message>
    <message>
        <source>Ranged</source>
        <translation>Fernkampf</translation>
    </message>
    <message>
        <source>Ranged (basic)</source>
        <translation>Fernkampf (Grundangriff)</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Bereich</translation>
    </message>
    <message>
        <source>Area (basic)</source>
        <translation>Bereich (Grundangriff)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Nah</translation>
    </message>
    <message>
        <source>Close (basic)</source>
        <translation>Nah (Grundangriff)</translation>
    </message>
    <message>
        <source>Aura</source>
        <translation>Aura</translation>
    </message>
    <message>
        <source>Weapon</source>
        <translation>Waffe</translation>
    </message>
    <message>
        <source>Ranged Weapon</source>
        <translation>Fernkampfwaffe</translation>
    </message>
    <message>
        <source>Melee/Ranged</source>
        <translation>Nahkampf/Fernkampf</translation>
    </message>
    <message>
        <source>Secondary</source>
        <translation>Sekundär</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Detail</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Bewegung</translation>
    </message>
    <message>
        <source>Minor</source>
        <translation>Klein</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Frei</translation>
    </message>
    <message>
        <source>Triggered</source>
        <translation>Ausgelöst</translation>
    </message>
    <message>
        <source>Trait</source>
        <translation>Eigenschaft</translation>
    </message>
    <message>
        <source>Flavour</source>
        <translation>Atmosphäre</translation>
    </message>
    <message>
        <source>Trap</source>
        <translation>Falle</translation>
    </message>
    <message>
        <source>Detection</source>
        <translation>Entdeckung</translation>
    </message>
    <message>
        <source>Countermeasure</source>
        <translation>Gegenmaßnahme</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Andere</translation>
    </message>
    <message>
        <source>At-Will</source>
        <translation>Beliebig oft</translation>
    </message>
    <message>
        <source>Encounter</source>
        <translation>Begegnung</translation>
    </message>
    <message>
        <source>2/Encounter</source>
        <translation>2/Begegnung</translation>
    </message>
    <message>
        <source>3/Encounter</source>
        <translation>3/Begegnung</translation>
    </message>
    <message>
        <source>4/Encounter</source>
        <translation>4/Begegnung</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Täglich</translation>
    </message>
    <message>
        <source>Recharge 3</source>
        <translation>Aufladen 3</translation>
    </message>
    <message>
        <source>Recharge 4</source>
        <translation>Aufladen 4</translation>
    </message>
    <message>
        <source>Recharge 5</source>
        <translation>Aufladen 5</translation>
    </message>
    <message>
        <source>Recharge 6</source>
        <translation>Aufladen 6</translation>
    </message>
    <message>
        <source>Recharge ?</source>
        <translation>Aufladen ?</translation>
    </message>
    <message>
        <source>Recharge 2</source>
        <translation>Aufladen 2</translation>
    </message>
    <message>
        <source>Any Creature</source>
        <translation>Beliebige Kreatur</translation>
    </message>
    <message>
        <source>Enemies</source>
        <translation>Feinde</translation>
    </message>
    <message>
        <source>Allies</source>
        <translation>Verbündete</translation>
    </message>
    <message>
        <source>Allies (not Self)</source>
        <translation>Verbündete (nicht selbst)</translation>
    </message>
    <message>
        <source>Self and Allies</source>
        <translation>Selbst und Verbündete</translation>
    </message>
    <message>
        <source>Self</source>
        <translation>Selbst</translation>
    </message>
    <message>
        <source>Current Creature</source>
        <translation>Aktuelle Kreatur</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Non-trackable Power</source>
        <translation>Nicht verfolgbare Kraft</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Null</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Erstellen</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source> Action</source>
        <translation> Aktion</translation>
    </message>
    <message>
        <source> Power</source>
        <translation> Kraft</translation>
    </message>
    <message>
        <source>&lt;b&gt;Name&lt;/b&gt;</source>
        <translation>&lt;b&gt;Name&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Frequency&lt;/b&gt;</source>
        <translation>&lt;b&gt;Häufigkeit&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Targets (Hit and Miss)</source>
        <translation>Ziele (Treffer und Fehlschlag)</translation>
    </message>
    <message>
        <source>Effected Creatures</source>
        <translation>Betroffene Kreaturen</translation>
    </message>
    <message>
        <source>&lt;b&gt;Number&lt;/b&gt;</source>
        <translation>&lt;b&gt;Anzahl&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;to&lt;/b&gt;</source>
        <translation>&lt;b&gt;bis&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Kopfzeile</translation>
    </message>
    <message>
        <source>Flavor</source>
        <translation>Atmosphäre</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Many</source>
        <translation>Viele</translation>
    </message>
    <message>
        <source>Duplicate %1</source>
        <translation>%1 doppelt</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Kraft</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; already exists.&lt;p&gt;Please use a different name.</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; gibt es bereits.&lt;p&gt;Bitte einen anderen Namen wählen.</translation>
    </message>
</context>
<context>
    <name>Creature</name>
    <message>
        <source>Invalid Stat Block</source>
        <translation>Ungültiger Werteblock</translation>
    </message>
    <message>
        <source>Stabilized %1/3</source>
        <translation>Stabilisiert %1/3</translation>
    </message>
    <message>
        <source>Dying %1/3</source>
        <translation>Sterbend %1/3</translation>
    </message>
    <message>
        <source>&lt;b&gt;Languages &lt;/b&gt;%1</source>
        <translation>&lt;b&gt;Sprachen &lt;/b&gt;%1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Alignment &lt;/b&gt;%1</source>
        <translation>&lt;b&gt;Gesinnung &lt;/b&gt;%1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Detect &lt;/b&gt;%1</source>
        <translation>&lt;b&gt;Aufspüren &lt;/b&gt;%1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Skills &lt;/b&gt;%1</source>
        <translation>&lt;b&gt;Fertigkeiten &lt;/b&gt;%1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Description &lt;/b&gt;%1</source>
        <translation>&lt;b&gt;Beschreibung &lt;/b&gt;%1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Equipment &lt;/b&gt;%1</source>
        <translation>&lt;b&gt;Ausrüstung &lt;/b&gt;%1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Insight &lt;/b&gt;%1</source>
        <translation>&lt;b&gt;Motiv erkennen &lt;/b&gt;%1</translation>
    </message>
    <message>
        <source>; &lt;b&gt;Insight &lt;/b&gt;%1</source>
        <translation>; &lt;b&gt;Motiv erkennen &lt;/b&gt;%1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Perception &lt;/b&gt;%1</source>
        <translation>&lt;b&gt;Wahrnehmung &lt;/b&gt;%1</translation>
    </message>
    <message>
        <source>&lt;b&gt;AC&lt;/b&gt;%1 &lt;b&gt;F&lt;/b&gt;%2 &lt;b&gt;R&lt;/b&gt;%3 &lt;b&gt;W&lt;/b&gt;%4</source>
        <translation>&lt;b&gt;RK&lt;/b&gt;%1 &lt;b&gt;Z&lt;/b&gt;%2 &lt;b&gt;R&lt;/b&gt;%3 &lt;b&gt;W&lt;/b&gt;%4</translation>
    </message>
    <message>
        <source>&lt;b&gt;AC&lt;/b&gt; %1; &lt;b&gt;Fort&lt;/b&gt; %2; &lt;b&gt;Reflex&lt;/b&gt; %3; &lt;b&gt;Will&lt;/b&gt; %4</source>
        <translation>&lt;b&gt;RK&lt;/b&gt; %1; &lt;b&gt;Zäh&lt;/b&gt; %2; &lt;b&gt;Reflex&lt;/b&gt; %3; &lt;b&gt;Wille&lt;/b&gt; %4</translation>
    </message>
    <message>
        <source> unknown</source>
        <translation> unbekannt</translation>
    </message>
    <message>
        <source> all damage</source>
        <translation> alle Schadensarten</translation>
    </message>
    <message>
        <source>&lt;b&gt;Immune &lt;/b&gt;%1</source>
        <translation>&lt;b&gt;Immun &lt;/b&gt;%1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Resist &lt;/b&gt;%1</source>
        <translation>&lt;b&gt;Resistenz &lt;/b&gt;%1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Vulnerable &lt;/b&gt;%1</source>
        <translation>&lt;b&gt;Anfällig &lt;/b&gt;%1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Regeneration &lt;/b&gt;%1</source>
        <translation>&lt;b&gt;Regeneration &lt;/b&gt;%1</translation>
    </message>
    <message>
        <source>&lt;b&gt;HP &lt;/b&gt;</source>
        <translation>&lt;b&gt;TP &lt;/b&gt;</translation>
    </message>
    <message>
        <source>; &lt;b&gt;Bloodied &lt;/b&gt;%1</source>
        <translation>; &lt;b&gt;Angeschlagen &lt;/b&gt;%1</translation>
    </message>
    <message>
        <source>; &lt;b&gt;HS &lt;/b&gt;%1</source>
        <translation>; &lt;b&gt;HS &lt;/b&gt;%1</translation>
    </message>
    <message>
        <source>; &lt;b&gt;HS &lt;/b&gt;%1/%2</source>
        <translation>; &lt;b&gt;HS &lt;/b&gt;%1/%2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Saving Throws &lt;/b&gt;%1</source>
        <translation>&lt;b&gt;Rettungswürfe &lt;/b&gt;%1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Saving Throws &lt;/b&gt;%1; %2</source>
        <translation>&lt;b&gt;Rettungswürfe &lt;/b&gt;%1; %2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Action Points &lt;/b&gt;%1</source>
        <translation>&lt;b&gt;Aktionspunkte &lt;/b&gt;%1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Action Points &lt;/b&gt;%1/%2</source>
        <translation>&lt;b&gt;Aktionspunkte &lt;/b&gt;%1/%2</translation>
    </message>
    <message>
        <source>&lt;s&gt;SW&lt;/s&gt;</source>
        <translation>&lt;s&gt;ZA&lt;/s&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;SW&lt;/b&gt;</source>
        <translation>&lt;b&gt;ZA&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Speed &lt;/b&gt;-; </source>
        <translation>&lt;b&gt;Bewegungsrate &lt;/b&gt;-; </translation>
    </message>
    <message>
        <source>&lt;b&gt;Speed &lt;/b&gt;%1; </source>
        <translation>&lt;b&gt;Bewegungsrate &lt;/b&gt;%1; </translation>
    </message>
    <message>
        <source>; &lt;b&gt;AP &lt;/b&gt;%1</source>
        <translation>; &lt;b&gt;AP &lt;/b&gt;%1</translation>
    </message>
    <message>
        <source>; &lt;b&gt;AP &lt;/b&gt;%1/%2</source>
        <translation>; &lt;b&gt;AP &lt;/b&gt;%1/%2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Initiative &lt;/b&gt;%1</source>
        <translation>&lt;b&gt;Initiative &lt;/b&gt;%1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Initiative &lt;/b&gt;-</source>
        <translation>&lt;b&gt;Initiative &lt;/b&gt;-</translation>
    </message>
    <message>
        <source>&lt;b&gt;Initiative &lt;/b&gt;%1 (%2)</source>
        <translation>&lt;b&gt;Initiative &lt;/b&gt;%1 (%2)</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Stufe %1</translation>
    </message>
    <message>
        <source>Level %1 %2</source>
        <translation>Stufe %1 %2</translation>
    </message>
    <message>
        <source>XP %1</source>
        <translation>EP %1</translation>
    </message>
    <message>
        <source>Level %1 </source>
        <translation>Stufe %1 </translation>
    </message>
    <message>
        <source>Missing</source>
        <translation>Abwesend</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Entschärft</translation>
    </message>
    <message>
        <source>Dead</source>
        <translation>Tot</translation>
    </message>
    <message>
        <source>&lt;b&gt;Missing&lt;/b&gt;</source>
        <translation>&lt;b&gt;Abwesend&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Disabled&lt;/b&gt;</source>
        <translation>&lt;b&gt;Entschärft&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Dead&lt;/b&gt;</source>
        <translation>&lt;b&gt;Tot&lt;/b&gt;</translation>
    </message>
    <message>
        <source>; Delayed</source>
        <translation>; Verzögert</translation>
    </message>
    <message>
        <source>; Readied</source>
        <translation>; Aktion bereitgehalten</translation>
    </message>
    <message>
        <source>; Hidden</source>
        <translation>; Verborgen</translation>
    </message>
    <message>
        <source>; &lt;font color=red&gt;Bloodied&lt;/font&gt;</source>
        <translation>; &lt;font color=red&gt;Angeschlagen&lt;/font&gt;</translation>
    </message>
    <message>
        <source>; Bloodied</source>
        <translation>; Angeschlagen</translation>
    </message>
    <message>
        <source>; &lt;b&gt;To Hit &lt;/b&gt;%1</source>
        <translation>; &lt;b&gt;Angriff &lt;/b&gt;%1</translation>
    </message>
    <message>
        <source>; To Hit %1</source>
        <translation>; Angriff %1</translation>
    </message>
    <message>
        <source>; &lt;b&gt;Damage &lt;/b&gt;%1</source>
        <translation>; &lt;b&gt;Schaden &lt;/b&gt;%1</translation>
    </message>
    <message>
        <source>; Damage %1</source>
        <translation>; Schaden %1</translation>
    </message>
    <message>
        <source>; &lt;b&gt;Saving Throws &lt;/b&gt;%1</source>
        <translation>; &lt;b&gt;Rettungswürfe &lt;/b&gt;%1</translation>
    </message>
    <message>
        <source>; Saving Throws %1</source>
        <translation>; Rettungswürfe %1</translation>
    </message>
    <message>
        <source>Trap</source>
        <translation>Falle</translation>
    </message>
    <message>
        <source>Minion</source>
        <translation>Scherge</translation>
    </message>
    <message>
        <source>Damage %1</source>
        <translation>Schaden %1</translation>
    </message>
    <message>
        <source>; Heals %1</source>
        <translation>; Geheilt %1</translation>
    </message>
    <message>
        <source>Save Power Failed</source>
        <translation>Speichern der Kraft fehlgeschlagen</translation>
    </message>
    <message>
        <source>Unable to write file: %1&lt;p&gt;The power has not been changed.</source>
        <translation>Datei kann nicht geschrieben werden: %1&lt;p&gt;Die Kraft wurde nicht geändert.</translation>
    </message>
    <message>
        <source>Not a Picture</source>
        <translation>Kein Bild</translation>
    </message>
    <message>
        <source>The file &lt;b&gt;%1&lt;/b&gt; is no picture that can be read, so it cannot be a portrait.</source>
        <translation>Die Datei &lt;b&gt;%1&lt;/b&gt; ist kein lesbares Bild und kann daher kein Porträt sein.</translation>
    </message>
    <message>
        <source>Portrait Not Copied</source>
        <translation>Porträt nicht kopiert</translation>
    </message>
    <message>
        <source>The data folder has no &lt;b&gt;Portraits&lt;/b&gt; folder, so the picture &lt;b&gt;%1&lt;/b&gt; cannot be copied into it.</source>
        <translation>Der Datenordner hat keinen Ordner &lt;b&gt;Portraits&lt;/b&gt;, daher kann das Bild &lt;b&gt;%1&lt;/b&gt; nicht hineinkopiert werden.</translation>
    </message>
    <message>
        <source>The picture &lt;b&gt;%1&lt;/b&gt; could not be copied into &lt;b&gt;%2&lt;/b&gt;. Check that the folder can be written.</source>
        <translation>Das Bild &lt;b&gt;%1&lt;/b&gt; konnte nicht nach &lt;b&gt;%2&lt;/b&gt; kopiert werden. Prüfen Sie, ob in den Ordner geschrieben werden kann.</translation>
    </message>
    <message>
        <source>Select Portrait Image</source>
        <translation>Porträtbild auswählen</translation>
    </message>
    <message>
        <source>Images (*.gif *.jpeg *.jpg *.tiff *.png *.bmp *.mng *.svg *.xpm)</source>
        <translation>Bilder (*.gif *.jpeg *.jpg *.tiff *.png *.bmp *.mng *.svg *.xpm)</translation>
    </message>
    <message>
        <source>Cannot Import</source>
        <translation>Import nicht möglich</translation>
    </message>
    <message>
        <source>Select Character Builder or Monster File</source>
        <translation>Character-Builder- oder Monsterdatei auswählen</translation>
    </message>
    <message>
        <source>Files (*.dnd4e *.monster)</source>
        <translation>Dateien (*.dnd4e *.monster)</translation>
    </message>
    <message>
        <source>Already Imported</source>
        <translation>Bereits importiert</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; has already been imported.</source>
        <translation>Die Datei &apos;%1&apos; wurde bereits importiert.</translation>
    </message>
</context>
<context>
    <name>CreatureDisplay</name>
    <message>
        <source>Click to select a portrait...</source>
        <translation>Klicken, um ein Porträt zu wählen...</translation>
    </message>
    <message>
        <source>Defenses</source>
        <translation>Verteidigung</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>Gesundheit</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Aktionen</translation>
    </message>
    <message>
        <source>Conditions and Effects</source>
        <translation>Zustände und Effekte</translation>
    </message>
    <message>
        <source>&lt;b&gt;Level %1 %2&lt;/b&gt;</source>
        <translation>&lt;b&gt;Stufe %1 %2&lt;/b&gt;</translation>
    </message>
    <message>
        <source>XP %1</source>
        <translation>EP %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Speed &lt;/b&gt;%1</source>
        <translation>&lt;b&gt;Bewegungsrate &lt;/b&gt;%1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Perception &lt;/b&gt;%1</source>
        <translation>&lt;b&gt;Wahrnehmung &lt;/b&gt;%1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Conditions and Effects &lt;/b&gt;&lt;br&gt;</source>
        <translation>&lt;b&gt;Zustände und Effekte &lt;/b&gt;&lt;br&gt;</translation>
    </message>
</context>
<context>
    <name>CreatureSorterItem</name>
    <message>
        <source> [Self]</source>
        <translation> [Selbst]</translation>
    </message>
    <message>
        <source> [Current]</source>
        <translation> [Aktuell]</translation>
    </message>
</context>
<context>
    <name>DamageEvent</name>
    <message>
        <source>Damaged %1: </source>
        <translation>Schaden %1: </translation>
    </message>
    <message>
        <source>Damaged %1 (%2): </source>
        <translation>Schaden %1 (%2): </translation>
    </message>
</context>
<context>
    <name>DamageStep</name>
    <message>
        <source>Damage</source>
        <translation>Schaden</translation>
    </message>
    <message>
        <source>&lt;b&gt;HP&lt;/b&gt;</source>
        <translation>&lt;b&gt;TP&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Amount of HP damage</source>
        <translation>Schaden in Trefferpunkten</translation>
    </message>
    <message>
        <source>&lt;b&gt;Dice&lt;/b&gt;</source>
        <translation>&lt;b&gt;Würfel&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Specify the damage dice</source>
        <translation>Schadenswürfel angeben</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type&lt;/b&gt;</source>
        <translation>&lt;b&gt;Art&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Specify the type of damage</source>
        <translation>Schadensart angeben</translation>
    </message>
    <message>
        <source>Half damage </source>
        <translation>Halber Schaden </translation>
    </message>
    <message>
        <source>Full Damage (F)</source>
        <translation>Voller Schaden (F)</translation>
    </message>
    <message>
        <source>1/2 Damage (H)</source>
        <translation>1/2 Schaden (H)</translation>
    </message>
    <message>
        <source>1/4 Damage (Q)</source>
        <translation>1/4 Schaden (Q)</translation>
    </message>
    <message>
        <source>Amount of damage</source>
        <translation>Höhe des Schadens</translation>
    </message>
    <message>
        <source>Number of dice</source>
        <translation>Anzahl der Würfel</translation>
    </message>
    <message>
        <source>Type of dice</source>
        <translation>Art der Würfel</translation>
    </message>
    <message>
        <source>Damage modifier</source>
        <translation>Schadensmodifikator</translation>
    </message>
    <message>
        <source>Roll the dice%1</source>
        <translation>Würfeln%1</translation>
    </message>
    <message>
        <source>Apply half of hit damage%1</source>
        <translation>Halben Trefferschaden anwenden%1</translation>
    </message>
    <message>
        <source>Halve or quarter the damage applied</source>
        <translation>Angewendeten Schaden halbieren oder vierteln</translation>
    </message>
    <message>
        <source>Click to set damage per target creature%1</source>
        <translation>Klicken, um den Schaden je Zielkreatur festzulegen%1</translation>
    </message>
    <message>
        <source>Click to set damage for all targets at once%1</source>
        <translation>Klicken, um den Schaden für alle Ziele gemeinsam festzulegen%1</translation>
    </message>
</context>
<context>
    <name>DamageType</name>
    <message>
        <source>Switch between text and combo box input</source>
        <translation>Zwischen Texteingabe und Auswahlliste wechseln</translation>
    </message>
    <message>
        <source>Enter the type of damage</source>
        <translation>Schadensart eingeben</translation>
    </message>
    <message>
        <source>Select the type of damage</source>
        <translation>Schadensart auswählen</translation>
    </message>
</context>
<context>
    <name>DelayEvent</name>
    <message>
        <source>* Delayed: %1 *</source>
        <translation>* Verzögert: %1 *</translation>
    </message>
</context>
<context>
    <name>DialogButtonBox</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>DiedEvent</name>
    <message>
        <source>Died: %1</source>
        <translation>Gestorben: %1</translation>
    </message>
</context>
<context>
    <name>DyingEffect</name>
    <message>
        <source>Death Saving Throw</source>
        <translation>Todesrettungswurf</translation>
    </message>
</context>
<context>
    <name>Effect</name>
    <message>
        <source>End special</source>
        <translation>Besonderes Ende</translation>
    </message>
    <message>
        <source> end special</source>
        <translation> besonderes Ende</translation>
    </message>
    <message>
        <source>end of %1&apos;s next turn</source>
        <translation>zum Ende des nächsten Zuges von %1</translation>
    </message>
    <message>
        <source>end of origin&apos;s next turn</source>
        <translation>zum Ende des nächsten Zuges des Verursachers</translation>
    </message>
    <message>
        <source>end of my next turn</source>
        <translation>zum Ende meines nächsten Zuges</translation>
    </message>
    <message>
        <source>Save ends all</source>
        <translation>Rettungswurf beendet alle</translation>
    </message>
    <message>
        <source>save ends</source>
        <translation>ein Rettungswurf gelingt</translation>
    </message>
    <message>
        <source>end of encounter</source>
        <translation>zum Ende der Begegnung</translation>
    </message>
    <message>
        <source>start of %1&apos;s next turn</source>
        <translation>zum Beginn des nächsten Zuges von %1</translation>
    </message>
    <message>
        <source>start of origin&apos;s next turn</source>
        <translation>zum Beginn des nächsten Zuges des Verursachers</translation>
    </message>
    <message>
        <source>start of my next turn</source>
        <translation>zum Beginn meines nächsten Zuges</translation>
    </message>
    <message>
        <source>Until </source>
        <translation>Bis </translation>
    </message>
    <message>
        <source> until </source>
        <translation> bis </translation>
    </message>
</context>
<context>
    <name>EffectBonus</name>
    <message>
        <source>Select a bonus or penalty amount</source>
        <translation>Höhe von Bonus oder Malus auswählen</translation>
    </message>
    <message>
        <source>Enter the amount of the bonus or penalty</source>
        <translation>Höhe des Bonus oder Malus eingeben</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>All Defenses</source>
        <translation>Alle Verteid.</translation>
    </message>
    <message>
        <source>Hit &amp;&amp; Damage</source>
        <translation>Angr. &amp;&amp; Schaden</translation>
    </message>
    <message>
        <source>AC</source>
        <translation>RK</translation>
    </message>
    <message>
        <source>Fortitude</source>
        <translation>Zähigkeit</translation>
    </message>
    <message>
        <source>Reflex</source>
        <translation>Reflex</translation>
    </message>
    <message>
        <source>Will</source>
        <translation>Wille</translation>
    </message>
    <message>
        <source>Hit</source>
        <translation>Angriff</translation>
    </message>
    <message>
        <source>Damage</source>
        <translation>Schaden</translation>
    </message>
    <message>
        <source>Saving Throws</source>
        <translation>Rettungswürfe</translation>
    </message>
    <message>
        <source>Select all defenses%1</source>
        <translation>Alle Verteidigungswerte auswählen%1</translation>
    </message>
    <message>
        <source>Select hit and damage%1</source>
        <translation>Angriff und Schaden auswählen%1</translation>
    </message>
    <message>
        <source>Bonus or penalty amount</source>
        <translation>Höhe von Bonus oder Malus</translation>
    </message>
    <message>
        <source>Armor Class%1</source>
        <translation>Rüstungsklasse%1</translation>
    </message>
    <message>
        <source>Fortitude%1</source>
        <translation>Zähigkeit%1</translation>
    </message>
    <message>
        <source>Reflex%1</source>
        <translation>Reflex%1</translation>
    </message>
    <message>
        <source>Will%1</source>
        <translation>Wille%1</translation>
    </message>
    <message>
        <source>To Hit%1</source>
        <translation>Angriffswurf%1</translation>
    </message>
    <message>
        <source>To Damage%1</source>
        <translation>Schadenswurf%1</translation>
    </message>
    <message>
        <source>Saving Throws%1</source>
        <translation>Rettungswürfe%1</translation>
    </message>
    <message>
        <source>+10 Bonus</source>
        <translation>+10 Bonus</translation>
    </message>
    <message>
        <source>+5 Bonus</source>
        <translation>+5 Bonus</translation>
    </message>
    <message>
        <source>+2 Bonus</source>
        <translation>+2 Bonus</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Bonus</translation>
    </message>
    <message>
        <source>Penalty</source>
        <translation>Malus</translation>
    </message>
    <message>
        <source>-2 Penalty</source>
        <translation>-2 Malus</translation>
    </message>
    <message>
        <source>-5 Penalty</source>
        <translation>-5 Malus</translation>
    </message>
    <message>
        <source>-10 Penalty</source>
        <translation>-10 Malus</translation>
    </message>
</context>
<context>
    <name>EffectCondition</name>
    <message>
        <source>Select a standard condition</source>
        <translation>Einen Standardzustand auswählen</translation>
    </message>
    <message>
        <source>Enter a custom condition or comment</source>
        <translation>Eigenen Zustand oder Kommentar eingeben</translation>
    </message>
    <message>
        <source>Blinded</source>
        <translation>Blind</translation>
    </message>
    <message>
        <source>Concealment</source>
        <translation>Tarnung</translation>
    </message>
    <message>
        <source>Dazed</source>
        <translation>Benommen</translation>
    </message>
    <message>
        <source>Deafened</source>
        <translation>Taub</translation>
    </message>
    <message>
        <source>Dominated</source>
        <translation>Beherrscht</translation>
    </message>
    <message>
        <source>Grabbed</source>
        <translation>Gepackt</translation>
    </message>
    <message>
        <source>Grants Combat Adv.</source>
        <translation>Gewährt Kampfvorteil</translation>
    </message>
    <message>
        <source>Helpless</source>
        <translation>Hilflos</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Versteckt</translation>
    </message>
    <message>
        <source>Immobilized</source>
        <translation>Bewegungsunfähig</translation>
    </message>
    <message>
        <source>Insubstantial</source>
        <translation>Körperlos</translation>
    </message>
    <message>
        <source>Marked</source>
        <translation>Markiert</translation>
    </message>
    <message>
        <source>Partial Cover</source>
        <translation>Teilweise Deckung</translation>
    </message>
    <message>
        <source>Petrified</source>
        <translation>Versteinert</translation>
    </message>
    <message>
        <source>Phasing</source>
        <translation>Phasend</translation>
    </message>
    <message>
        <source>Prone</source>
        <translation>Liegend</translation>
    </message>
    <message>
        <source>Restrained</source>
        <translation>Festgehalten</translation>
    </message>
    <message>
        <source>Slowed</source>
        <translation>Verlangsamt</translation>
    </message>
    <message>
        <source>Stunned</source>
        <translation>Betäubt</translation>
    </message>
    <message>
        <source>Superior Cover</source>
        <translation>Überlegene Deckung</translation>
    </message>
    <message>
        <source>Surprised</source>
        <translation>Überrascht</translation>
    </message>
    <message>
        <source>Total Concealment</source>
        <translation>Vollständige Tarnung</translation>
    </message>
    <message>
        <source>Unconscious</source>
        <translation>Bewusstlos</translation>
    </message>
    <message>
        <source>Weakened</source>
        <translation>Geschwächt</translation>
    </message>
</context>
<context>
    <name>EffectDialog</name>
    <message>
        <source>Use Action Point</source>
        <translation>Aktionspunkt einsetzen</translation>
    </message>
    <message>
        <source>Total Defense</source>
        <translation>Volle Verteidigung</translation>
    </message>
    <message>
        <source>Second Wind</source>
        <translation>Zweiter Atem</translation>
    </message>
    <message>
        <source>Gain Healing Surge</source>
        <translation>Heilschub erhalten</translation>
    </message>
    <message>
        <source>Stabilize</source>
        <translation>Stabilisieren</translation>
    </message>
    <message>
        <source>Administer First Aid</source>
        <translation>Erste Hilfe leisten</translation>
    </message>
    <message>
        <source>Apply Conditions and Effects</source>
        <translation>Zustände und Effekte anwenden</translation>
    </message>
    <message>
        <source>Attacker/Origin</source>
        <translation>Angreifer/Urheber</translation>
    </message>
    <message>
        <source>Damage</source>
        <translation>Schaden</translation>
    </message>
    <message>
        <source>HP</source>
        <translation>TP</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Healing Surges</source>
        <translation>Heilschübe</translation>
    </message>
    <message>
        <source>Healing</source>
        <translation>Heilung</translation>
    </message>
    <message>
        <source>Temp</source>
        <translation>Temp</translation>
    </message>
    <message>
        <source>Conditions</source>
        <translation>Zustände</translation>
    </message>
    <message>
        <source>Ongoing</source>
        <translation>Andauernd</translation>
    </message>
    <message>
        <source>Custom Condition/Effect or Add Comment</source>
        <translation>Eigener Zustand/Effekt oder Kommentar</translation>
    </message>
    <message>
        <source>Resist/Vulnerable</source>
        <translation>Resistenz/Verwundbarkeit</translation>
    </message>
    <message>
        <source>End Condition</source>
        <translation>Endbedingung</translation>
    </message>
    <message>
        <source>Bonus/Penalty</source>
        <translation>Bonus/Malus</translation>
    </message>
    <message>
        <source>%1's Actions</source>
        <translation>Aktionen von %1</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Aktionen</translation>
    </message>
    <message>
        <source>Programmable Power Dialog</source>
        <translation>Programmierbarer Kräftedialog</translation>
    </message>
    <message>
        <source>Click to switch to the Programmable Power Dialog</source>
        <translation>Klicken, um zum programmierbaren Kräftedialog zu wechseln</translation>
    </message>
</context>
<context>
    <name>EffectHealing</name>
    <message>
        <source> or </source>
        <translation> oder </translation>
    </message>
    <message>
        <source>Gain %1</source>
        <translation>%1 erhalten</translation>
    </message>
    <message>
        <source>Use %1 (+%2 HP)</source>
        <translation>%1 einsetzen (+%2 TP)</translation>
    </message>
    <message>
        <source>Lose %1</source>
        <translation>%1 verlieren</translation>
    </message>
</context>
<context>
    <name>EffectCreaturesHeader</name>
    <message>
        <source>Add Power...</source>
        <translation>Kraft hinzufügen...</translation>
    </message>
    <message>
        <source>Duplicate Power...</source>
        <translation>Kraft duplizieren...</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source> [Self]</source>
        <translation> [Selbst]</translation>
    </message>
    <message>
        <source> [Current]</source>
        <translation> [Aktuell]</translation>
    </message>
    <message>
        <source>Add Action...</source>
        <translation>Aktion hinzufügen...</translation>
    </message>
    <message>
        <source>Duplicate Action...</source>
        <translation>Aktion duplizieren...</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Kraft</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>%1 löschen</translation>
    </message>
    <message>
        <source>Do you really want to delete &lt;b&gt;%1&lt;/b&gt;?</source>
        <translation>Soll &lt;b&gt;%1&lt;/b&gt; wirklich gelöscht werden?</translation>
    </message>
</context>
<context>
    <name>EffectData</name>
    <message>
        <source>Blinded</source>
        <translation>Blind</translation>
    </message>
    <message>
        <source>Dazed</source>
        <translation>Benommen</translation>
    </message>
    <message>
        <source>Deafened</source>
        <translation>Taub</translation>
    </message>
    <message>
        <source>Dominated</source>
        <translation>Beherrscht</translation>
    </message>
    <message>
        <source>Grabbed</source>
        <translation>Gepackt</translation>
    </message>
    <message>
        <source>Helpless</source>
        <translation>Hilflos</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Versteckt</translation>
    </message>
    <message>
        <source>Immobilized</source>
        <translation>Bewegungsunfähig</translation>
    </message>
    <message>
        <source>Marked</source>
        <translation>Markiert</translation>
    </message>
    <message>
        <source>Petrified</source>
        <translation>Versteinert</translation>
    </message>
    <message>
        <source>Prone</source>
        <translation>Liegend</translation>
    </message>
    <message>
        <source>Restrained</source>
        <translation>Festgehalten</translation>
    </message>
    <message>
        <source>Slowed</source>
        <translation>Verlangsamt</translation>
    </message>
    <message>
        <source>Stunned</source>
        <translation>Betäubt</translation>
    </message>
    <message>
        <source>Surprised</source>
        <translation>Überrascht</translation>
    </message>
    <message>
        <source>Unconscious</source>
        <translation>Bewusstlos</translation>
    </message>
    <message>
        <source>Weakened</source>
        <translation>Geschwächt</translation>
    </message>
    <message>
        <source>Total Defense</source>
        <translation>Volle Verteidigung</translation>
    </message>
    <message>
        <source>Second Wind</source>
        <translation>Zweiter Atem</translation>
    </message>
    <message>
        <source>Ongoing %1 Damage</source>
        <translation>Andauernder Schaden %1</translation>
    </message>
    <message>
        <source>Regeneration %1</source>
        <translation>Regeneration %1</translation>
    </message>
    <message>
        <source>-%1 Penalty</source>
        <translation>-%1 Malus</translation>
    </message>
    <message>
        <source>+%1 Bonus</source>
        <translation>+%1 Bonus</translation>
    </message>
    <message>
        <source>Partial Cover</source>
        <translation>Teilweise Deckung</translation>
    </message>
    <message>
        <source>Superior Cover</source>
        <translation>Überlegene Deckung</translation>
    </message>
    <message>
        <source>Concealment</source>
        <translation>Tarnung</translation>
    </message>
    <message>
        <source>Total Concealment</source>
        <translation>Vollständige Tarnung</translation>
    </message>
    <message>
        <source>Resist %1</source>
        <translation>Resistenz %1</translation>
    </message>
    <message>
        <source>Vulnerable %1</source>
        <translation>Anfällig %1</translation>
    </message>
    <message>
        <source>Insubstantial</source>
        <translation>Körperlos</translation>
    </message>
    <message>
        <source>Phasing</source>
        <translation>Phasend</translation>
    </message>
    <message>
        <source>Grants Combat Advantage</source>
        <translation>Gewährt Kampfvorteil</translation>
    </message>
    <message>
        <source>AC</source>
        <translation>RK</translation>
    </message>
    <message>
        <source>, Fort</source>
        <translation>, Zäh</translation>
    </message>
    <message>
        <source>, Reflex</source>
        <translation>, Reflex</translation>
    </message>
    <message>
        <source>, Will</source>
        <translation>, Wille</translation>
    </message>
    <message>
        <source>, Hit</source>
        <translation>, Angriff</translation>
    </message>
    <message>
        <source>, Damage</source>
        <translation>, Schaden</translation>
    </message>
    <message>
        <source>, Saving Throws</source>
        <translation>, Rettungswürfe</translation>
    </message>
    <message>
        <source>all Defenses</source>
        <translation>alle Verteidigungswerte</translation>
    </message>
    <message>
        <source>Hit &amp; Damage</source>
        <translation>Angriff &amp; Schaden</translation>
    </message>
    <message>
        <source>Fortitude</source>
        <translation>Zähigkeit</translation>
    </message>
    <message>
        <source>Marked by %1</source>
        <translation>Markiert von %1</translation>
    </message>
    <message>
        <source>-%1 to %2</source>
        <translation>-%1 auf %2</translation>
    </message>
    <message>
        <source>+%1 to %2</source>
        <translation>+%1 auf %2</translation>
    </message>
</context>
<context>
    <name>EffectListModel</name>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
</context>
<context>
    <name>EffectOngoing</name>
    <message>
        <source>Select ongoing damage or regeneration</source>
        <translation>Andauernden Schaden oder Regeneration auswählen</translation>
    </message>
    <message>
        <source>Amount of ongoing damage or regeneration</source>
        <translation>Höhe des andauernden Schadens oder der Regeneration</translation>
    </message>
    <message>
        <source>Regeneration 15</source>
        <translation>Regeneration 15</translation>
    </message>
    <message>
        <source>Regeneration 10</source>
        <translation>Regeneration 10</translation>
    </message>
    <message>
        <source>Regeneration 5</source>
        <translation>Regeneration 5</translation>
    </message>
    <message>
        <source>Regeneration 2</source>
        <translation>Regeneration 2</translation>
    </message>
    <message>
        <source>Regeneration</source>
        <translation>Regeneration</translation>
    </message>
    <message>
        <source>Ongoing Damage</source>
        <translation>Andauernder Schaden</translation>
    </message>
    <message>
        <source>Ongoing Damage 2</source>
        <translation>Andauernder Schaden 2</translation>
    </message>
    <message>
        <source>Ongoing Damage 5</source>
        <translation>Andauernder Schaden 5</translation>
    </message>
    <message>
        <source>Ongoing Damage 10</source>
        <translation>Andauernder Schaden 10</translation>
    </message>
    <message>
        <source>Ongoing Damage 15</source>
        <translation>Andauernder Schaden 15</translation>
    </message>
</context>
<context>
    <name>EffectResistance</name>
    <message>
        <source>Select resistance or vulnerability</source>
        <translation>Resistenz oder Anfälligkeit auswählen</translation>
    </message>
    <message>
        <source>Specify the amount of resistance or vulnerability</source>
        <translation>Höhe der Resistenz oder Anfälligkeit angeben</translation>
    </message>
    <message>
        <source>Resistance 15</source>
        <translation>Resistenz 15</translation>
    </message>
    <message>
        <source>Resistance 10</source>
        <translation>Resistenz 10</translation>
    </message>
    <message>
        <source>Resistance 5</source>
        <translation>Resistenz 5</translation>
    </message>
    <message>
        <source>Resistance 2</source>
        <translation>Resistenz 2</translation>
    </message>
    <message>
        <source>Resistance</source>
        <translation>Resistenz</translation>
    </message>
    <message>
        <source>Vulnerability</source>
        <translation>Anfälligkeit</translation>
    </message>
    <message>
        <source>Vulnerability 2</source>
        <translation>Anfälligkeit 2</translation>
    </message>
    <message>
        <source>Vulnerability 5</source>
        <translation>Anfälligkeit 5</translation>
    </message>
    <message>
        <source>Vulnerability 10</source>
        <translation>Anfälligkeit 10</translation>
    </message>
    <message>
        <source>Vulnerability 15</source>
        <translation>Anfälligkeit 15</translation>
    </message>
</context>
<context>
    <name>Encounter</name>
    <message>
        <source>&lt;b&gt;Round&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Runde&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt; Encounter&lt;/b&gt; %1</source>
        <translation>&lt;b&gt; Begegnung&lt;/b&gt; %1</translation>
    </message>
</context>
<context>
    <name>EncounterListModel</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>EncounterPanels</name>
    <message>
        <source>1, 2, 3, ...</source>
        <translation>1, 2, 3, ...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Adventure&lt;/b&gt;</source>
        <translation>&lt;b&gt;Abenteuer&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Alias&lt;/b&gt;</source>
        <translation>&lt;b&gt;Alias&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Default Numbering&lt;/b&gt;</source>
        <translation>&lt;b&gt;Standardnummerierung&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Description&lt;/b&gt;</source>
        <translation>&lt;b&gt;Beschreibung&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;File&lt;/b&gt;</source>
        <translation>&lt;b&gt;Datei&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;ID&lt;/b&gt;</source>
        <translation>&lt;b&gt;ID&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Level&lt;/b&gt;</source>
        <translation>&lt;b&gt;Stufe&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Name&lt;/b&gt;</source>
        <translation>&lt;b&gt;Name&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Party Size&lt;/b&gt;</source>
        <translation>&lt;b&gt;Gruppengröße&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Unique IDs&lt;/b&gt;</source>
        <translation>&lt;b&gt;Eindeutige IDs&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;XP&lt;/b&gt;</source>
        <translation>&lt;b&gt;EP&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;font color=red&gt;%1 - Missing&lt;/font&gt;</source>
        <translation>&lt;font color=red&gt;%1 - fehlt&lt;/font&gt;</translation>
    </message>
    <message>
        <source>A monster needs an ID, so it keeps the ID &lt;b&gt;%1&lt;/b&gt;.</source>
        <translation>Ein Monster braucht eine ID, daher behält es die ID &lt;b&gt;%1&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>A, B, C, ...</source>
        <translation>A, B, C, ...</translation>
    </message>
    <message>
        <source>Add Monster</source>
        <translation>Monster hinzufügen</translation>
    </message>
    <message>
        <source>Add one more</source>
        <translation>Noch eines hinzufügen</translation>
    </message>
    <message>
        <source>All Adventures</source>
        <translation>Alle Abenteuer</translation>
    </message>
    <message>
        <source>An encounter needs a name, so it keeps the name &lt;b&gt;%1&lt;/b&gt;.</source>
        <translation>Eine Begegnung braucht einen Namen, daher behält sie den Namen &lt;b&gt;%1&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Another monster of this encounter has the ID &lt;b&gt;%1&lt;/b&gt; (letter case does not count), so the monster keeps the ID &lt;b&gt;%2&lt;/b&gt;.</source>
        <translation>Ein anderes Monster dieser Begegnung hat die ID &lt;b&gt;%1&lt;/b&gt; (Groß- und Kleinschreibung zählen nicht), daher behält das Monster die ID &lt;b&gt;%2&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Another monster of this group has the ID &lt;b&gt;%1&lt;/b&gt; (letter case does not count), so the monster keeps the ID &lt;b&gt;%2&lt;/b&gt;.</source>
        <translation>Ein anderes Monster dieser Gruppe hat die ID &lt;b&gt;%1&lt;/b&gt; (Groß- und Kleinschreibung zählen nicht), daher behält das Monster die ID &lt;b&gt;%2&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Check if you want this monster to be hidden when the encounter starts</source>
        <translation>Ankreuzen, wenn dieses Monster zu Beginn der Begegnung verborgen sein soll</translation>
    </message>
    <message>
        <source>Create a new encounter</source>
        <translation>Eine neue Begegnung anlegen</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>%1 löschen</translation>
    </message>
    <message>
        <source>Delete Encounter</source>
        <translation>Begegnung löschen</translation>
    </message>
    <message>
        <source>Delete this encounter</source>
        <translation>Diese Begegnung löschen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Do you really want to delete &lt;b&gt;%1&lt;/b&gt;?&lt;p&gt;This action can be undone by clicking &apos;Revert All&apos;. The file, &apos;%2&apos;, will only be deleted when you click &apos;Save All&apos;.</source>
        <translation>Wollen Sie &lt;b&gt;%1&lt;/b&gt; wirklich löschen?&lt;p&gt;Dies lässt sich mit &apos;Alles verwerfen&apos; rückgängig machen. Die Datei &apos;%2&apos; wird erst gelöscht, wenn Sie auf &apos;Alles speichern&apos; klicken.</translation>
    </message>
    <message>
        <source>Enter filter text</source>
        <translation>Filtertext eingeben</translation>
    </message>
    <message>
        <source>Hide at start of encounter</source>
        <translation>Zu Beginn der Begegnung verbergen</translation>
    </message>
    <message>
        <source>Hide the Monster&apos;s name by providing an alias</source>
        <translation>Den Namen des Monsters hinter einem Alias verbergen</translation>
    </message>
    <message>
        <source>New Encounter</source>
        <translation>Neue Begegnung</translation>
    </message>
    <message>
        <source>Remove Monster</source>
        <translation>Monster entfernen</translation>
    </message>
    <message>
        <source>Remove this monster from the encounter</source>
        <translation>Dieses Monster aus der Begegnung entfernen</translation>
    </message>
    <message>
        <source>Select if you want IDs to be unique per Monster group or for the entire Encounter</source>
        <translation>Wählen Sie, ob IDs je Monstergruppe oder in der ganzen Begegnung eindeutig sein sollen</translation>
    </message>
    <message>
        <source>Select the numbering schema used to generated default IDs</source>
        <translation>Wählen Sie die Nummerierung, nach der IDs vorgeschlagen werden</translation>
    </message>
    <message>
        <source>Selected Encounter</source>
        <translation>Ausgewählte Begegnung</translation>
    </message>
    <message>
        <source>Selected Monster</source>
        <translation>Ausgewähltes Monster</translation>
    </message>
    <message>
        <source>The ID identifies a Monster uniquely in an encounter</source>
        <translation>Die ID kennzeichnet ein Monster in einer Begegnung eindeutig</translation>
    </message>
    <message>
        <source>The party size determines the level of the encounter</source>
        <translation>Die Gruppengröße bestimmt die Stufe der Begegnung</translation>
    </message>
    <message>
        <source>X1, X2, X3, ...</source>
        <translation>X1, X2, X3, ...</translation>
    </message>
    <message>
        <source>per Encounter</source>
        <translation>je Begegnung</translation>
    </message>
    <message>
        <source>per Group</source>
        <translation>je Gruppe</translation>
    </message>
</context>
<context>
    <name>Encounters</name>
    <message>
        <source>New Encounter</source>
        <translation>Neue Begegnung</translation>
    </message>
    <message>
        <source>New Encounter %1</source>
        <translation>Neue Begegnung %1</translation>
    </message>
    <message>
        <source>Loading encounters...</source>
        <translation>Begegnungen werden geladen...</translation>
    </message>
    <message>
        <source>Directory not Found</source>
        <translation>Ordner nicht gefunden</translation>
    </message>
    <message>
        <source>Directory &lt;b&gt;Encounters&lt;/b&gt; not found in %1.</source>
        <translation>Der Ordner &lt;b&gt;Encounters&lt;/b&gt; wurde in %1 nicht gefunden.</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Erstellen</translation>
    </message>
    <message>
        <source>No Encounters Found</source>
        <translation>Keine Begegnungen gefunden</translation>
    </message>
    <message>
        <source>No encounters could be loaded from &lt;b&gt;Encounters&lt;/b&gt; directory in %1.</source>
        <translation>Aus dem Ordner &lt;b&gt;Encounters&lt;/b&gt; in %1 konnten keine Begegnungen geladen werden.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Reset %1</source>
        <translation>%1 zurücksetzen</translation>
    </message>
    <message>
        <source>The monsters in this encounter have been in combat, and have taken damage.&lt;p&gt;Do you wish to reset the encounter before loading?&lt;p&gt;Resetting will restore all monsters to full health.</source>
        <translation>Die Monster dieser Begegnung haben bereits gekämpft und Schaden genommen.&lt;p&gt;Wollen Sie die Begegnung vor dem Laden zurücksetzen?&lt;p&gt;Beim Zurücksetzen erhalten alle Monster ihre vollen Trefferpunkte zurück.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
</context>
<context>
    <name>EndCondition</name>
    <message>
        <source>Select the end condition</source>
        <translation>Endbedingung auswählen</translation>
    </message>
    <message>
        <source>End special (1)</source>
        <translation>Besonderes Ende (1)</translation>
    </message>
    <message>
        <source>End of next turn (2)</source>
        <translation>Ende des nächsten Zuges (2)</translation>
    </message>
    <message>
        <source>Start of next turn (3)</source>
        <translation>Beginn des nächsten Zuges (3)</translation>
    </message>
    <message>
        <source>Save ends (4)</source>
        <translation>Rettungswurf beendet (4)</translation>
    </message>
    <message>
        <source>End of encounter (5)</source>
        <translation>Ende der Begegnung (5)</translation>
    </message>
    <message>
        <source>End of target&apos;s next turn (6)</source>
        <translation>Ende des nächsten Zuges des Ziels (6)</translation>
    </message>
    <message>
        <source>Start of target&apos;s next turn (7)</source>
        <translation>Beginn des nächsten Zuges des Ziels (7)</translation>
    </message>
    <message>
        <source>End of %1&apos;s next turn (2)</source>
        <translation>Ende des nächsten Zuges von %1 (2)</translation>
    </message>
    <message>
        <source>Start of %1&apos;s next turn (3)</source>
        <translation>Beginn des nächsten Zuges von %1 (3)</translation>
    </message>
</context>
<context>
    <name>EndConditionStep</name>
    <message>
        <source>Effect is sustainable </source>
        <translation>Effekt kann aufrechterhalten werden </translation>
    </message>
    <message>
        <source>End Condition</source>
        <translation>Endbedingung</translation>
    </message>
    <message>
        <source>If checked you will be prompted to sustain the effect before it is ended%1</source>
        <translation>Wenn angekreuzt, werden Sie gefragt, ob der Effekt aufrechterhalten wird, bevor er endet%1</translation>
    </message>
</context>
<context>
    <name>EndReadyEvent</name>
    <message>
        <source>* Ready action: %1 *</source>
        <translation>* Bereitgehaltene Aktion: %1 *</translation>
    </message>
</context>
<context>
    <name>EventListModel</name>
    <message>
        <source>Event</source>
        <translation>Ereignis</translation>
    </message>
</context>
<context>
    <name>ExtendedRestEvent</name>
    <message>
        <source>Extended Rest: </source>
        <translation>Lange Rast: </translation>
    </message>
</context>
<context>
    <name>FailedDeathSavingThrowEvent</name>
    <message>
        <source>Failed Death Saving Throw: %1</source>
        <translation>Todesrettungswurf misslungen: %1</translation>
    </message>
</context>
<context>
    <name>GainHealingSurgeEvent</name>
    <message>
        <source>Gained Healing Surge: </source>
        <translation>Heilschub erhalten: </translation>
    </message>
</context>
<context>
    <name>Global</name>
    <message>
        <source>1 day</source>
        <translation>1 Tag</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 Tage</translation>
    </message>
    <message>
        <source>Select Skelmarch Data Folder</source>
        <translation>Ordner „Skelmarch Data“ auswählen</translation>
    </message>
    <message>
        <source>Skelmarch Web-site</source>
        <translation>Skelmarch-Website</translation>
    </message>
    <message>
        <source>Unknown Event</source>
        <translation>Unbekanntes Ereignis</translation>
    </message>
    <message>
        <source>Your history log contains an unknown event. It is possible the event was created by a later version of Skelmarch, or the history log may be corrupted.&lt;p&gt;Before you continue, please check the %1 for the latest version, and upgrade if possible.</source>
        <translation>Ihr Verlaufsprotokoll enthält ein unbekanntes Ereignis. Möglicherweise wurde das Ereignis von einer neueren Version von Skelmarch erstellt, oder das Verlaufsprotokoll ist beschädigt.&lt;p&gt;Bevor Sie fortfahren, sehen Sie bitte auf der %1 nach der neuesten Version und aktualisieren Sie nach Möglichkeit.</translation>
    </message>
    <message>
        <source>Skelmarch DM&apos;s Display</source>
        <translation>Skelmarch – Spielleiteranzeige</translation>
    </message>
    <message>
        <source>Skelmarch - %1</source>
        <translation>Skelmarch - %1</translation>
    </message>
    <message>
        <source>%1 Characters</source>
        <translation>%1 Charaktere</translation>
    </message>
    <message>
        <source>%1 Monsters</source>
        <translation>%1 Monster</translation>
    </message>
    <message>
        <source>%1 Encounters</source>
        <translation>%1 Begegnungen</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>%1, %2 and %3</source>
        <translation>%1, %2 und %3</translation>
    </message>
    <message>
        <source>%1 was</source>
        <translation>%1 wurde</translation>
    </message>
    <message>
        <source>%1 were</source>
        <translation>%1 wurden</translation>
    </message>
    <message>
        <source>You need to save all changes before setting the &apos;Skelmarch Data&apos; folder.</source>
        <translation>Sie müssen alle Änderungen speichern, bevor Sie den Ordner &apos;Skelmarch Data&apos; festlegen.</translation>
    </message>
    <message>
        <source>Save Changes and Continue</source>
        <translation>Änderungen speichern und fortfahren</translation>
    </message>
    <message>
        <source>Loading history...</source>
        <translation>Verlauf wird geladen...</translation>
    </message>
    <message>
        <source>Setting new root...</source>
        <translation>Neuer Stammordner wird festgelegt...</translation>
    </message>
    <message>
        <source>Not All Work Saved</source>
        <translation>Nicht alles gespeichert</translation>
    </message>
    <message>
        <source>%1 not saved.&lt;p&gt;%2</source>
        <translation>%1 nicht gespeichert.&lt;p&gt;%2</translation>
    </message>
    <message>
        <source>Changes Not Saved</source>
        <translation>Änderungen nicht gespeichert</translation>
    </message>
    <message>
        <source>Some of the changes could not be saved, so nothing else is done for now.&lt;p&gt;Save them again, or revert them, in the character editor or the monster manager.</source>
        <translation>Einige Änderungen konnten nicht gespeichert werden, daher wird vorerst nichts weiter getan.&lt;p&gt;Speichern Sie sie erneut oder verwerfen Sie sie im Charakter-Editor oder in der Monsterverwaltung.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Loading files...</source>
        <translation>Dateien werden geladen...</translation>
    </message>
    <message>
        <source>Data Folder Not Found</source>
        <translation>Datenordner nicht gefunden</translation>
    </message>
    <message>
        <source>The data folder &lt;b&gt;%1&lt;/b&gt; cannot be found, or holds none of its folders (Characters, Monsters, Portraits, Encounters).&lt;p&gt;If it lies on a drive that is not connected, connect the drive and click &lt;b&gt;Look Again&lt;/b&gt;. You can also choose another data folder, or use the default one.&lt;p&gt;&lt;b&gt;Cancel&lt;/b&gt; starts Skelmarch without a data folder; the next start looks for this one again.</source>
        <translation>Der Datenordner &lt;b&gt;%1&lt;/b&gt; wurde nicht gefunden oder enthält keinen seiner Ordner (Characters, Monsters, Portraits, Encounters).&lt;p&gt;Liegt er auf einem Laufwerk, das nicht angeschlossen ist, schließen Sie das Laufwerk an und klicken Sie auf &lt;b&gt;Erneut suchen&lt;/b&gt;. Sie können auch einen anderen Datenordner wählen oder den Standardordner verwenden.&lt;p&gt;&lt;b&gt;Abbrechen&lt;/b&gt; startet Skelmarch ohne Datenordner; beim nächsten Start wird dieser Ordner erneut gesucht.</translation>
    </message>
    <message>
        <source>Look Again</source>
        <translation>Erneut suchen</translation>
    </message>
    <message>
        <source>Choose Another...</source>
        <translation>Anderen wählen...</translation>
    </message>
    <message>
        <source>Use Default</source>
        <translation>Standard verwenden</translation>
    </message>
    <message>
        <source>Cannot Make Data Folder</source>
        <translation>Datenordner kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>The data folder could not be made in &lt;b&gt;%1&lt;/b&gt;: that folder cannot be written.&lt;p&gt;Skelmarch goes on without a data folder, so nothing is loaded and nothing can be recorded. Make the folder writable and start Skelmarch again, or choose a data folder with &lt;b&gt;Select Data Location...&lt;/b&gt;.</source>
        <translation>Der Datenordner konnte in &lt;b&gt;%1&lt;/b&gt; nicht angelegt werden: In diesen Ordner kann nicht geschrieben werden.&lt;p&gt;Skelmarch arbeitet ohne Datenordner weiter, daher wird nichts geladen und nichts aufgezeichnet. Machen Sie den Ordner beschreibbar und starten Sie Skelmarch neu, oder wählen Sie einen Datenordner mit &lt;b&gt;Datenordner wählen...&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Loaded %1, %2, %3 and %4 from %5.</source>
        <translation>%1, %2, %3 und %4 aus %5 geladen.</translation>
    </message>
    <message>
        <source>1 monster</source>
        <translation>1 Monster</translation>
    </message>
    <message>
        <source>%1 monsters</source>
        <translation>%1 Monster</translation>
    </message>
    <message>
        <source>1 character</source>
        <translation>1 Charakter</translation>
    </message>
    <message>
        <source>%1 characters</source>
        <translation>%1 Charaktere</translation>
    </message>
    <message>
        <source>1 encounter</source>
        <translation>1 Begegnung</translation>
    </message>
    <message>
        <source>%1 encounters</source>
        <translation>%1 Begegnungen</translation>
    </message>
    <message>
        <source>1 history event</source>
        <translation>1 Verlaufsereignis</translation>
    </message>
    <message>
        <source>%1 history events</source>
        <translation>%1 Verlaufsereignisse</translation>
    </message>
    <message>
        <source>No data folder is in use: nothing was loaded, and nothing can be recorded. Choose one with Select Data Location...</source>
        <translation>Es wird kein Datenordner verwendet: Nichts wurde geladen, und nichts kann aufgezeichnet werden. Wählen Sie einen mit Datenordner wählen...</translation>
    </message>
    <message>
        <source>%1 is a link to another place, and Skelmarch does not write through links, so %2 was not written. Put a folder or file of its own in the link&apos;s place.</source>
        <translation>%1 ist eine Verknüpfung auf einen anderen Ort, und Skelmarch schreibt nicht durch Verknüpfungen; %2 wurde daher nicht geschrieben. Legen Sie an die Stelle der Verknüpfung einen eigenen Ordner oder eine eigene Datei.</translation>
    </message>
    <message>
        <source>The file &lt;b&gt;%1&lt;/b&gt; is larger than %2, the largest file that Skelmarch reads, so it was not read.</source>
        <translation>Die Datei &lt;b&gt;%1&lt;/b&gt; ist größer als %2, die Höchstgröße der Dateien, die Skelmarch liest; sie wurde daher nicht gelesen.</translation>
    </message>
    <message>
        <source>Directory %1 not found in %2.</source>
        <translation>Der Ordner %1 wurde in %2 nicht gefunden.</translation>
    </message>
    <message>
        <source>Directories %1 not found in %2.</source>
        <translation>Die Ordner %1 wurden in %2 nicht gefunden.</translation>
    </message>
    <message>
        <source>Directory not Found</source>
        <translation>Ordner nicht gefunden</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Erstellen</translation>
    </message>
    <message>
        <source>%1 could not be made in %2, so it cannot be the data folder. Choose another folder.</source>
        <translation>Das Anlegen von %1 in %2 ist fehlgeschlagen, daher kann dieser Ordner nicht der Datenordner sein. Wählen Sie einen anderen Ordner.</translation>
    </message>
</context>
<context>
    <name>HealEvent</name>
    <message>
        <source>Healed %1: </source>
        <translation>Geheilt %1: </translation>
    </message>
    <message>
        <source>Healed %1 (+%2 HS): </source>
        <translation>Geheilt %1 (+%2 HS): </translation>
    </message>
    <message>
        <source>Healed %1 (-%2 HS): </source>
        <translation>Geheilt %1 (-%2 HS): </translation>
    </message>
    <message>
        <source>Healing Surges +%2: </source>
        <translation>Heilschübe +%2: </translation>
    </message>
    <message>
        <source>Healing Surges -%2: </source>
        <translation>Heilschübe -%2: </translation>
    </message>
</context>
<context>
    <name>HealingStep</name>
    <message>
        <source>Select how healing surges are to be used, or regained</source>
        <translation>Auswählen, wie Heilschübe eingesetzt oder zurückgewonnen werden</translation>
    </message>
    <message>
        <source>Value to heal or to be added to the surge value</source>
        <translation>Zu heilender Wert oder Zuschlag zum Heilschubwert</translation>
    </message>
    <message>
        <source>Set the number of temporary hit points</source>
        <translation>Anzahl der temporären Trefferpunkte festlegen</translation>
    </message>
    <message>
        <source>Stabilize </source>
        <translation>Stabilisieren </translation>
    </message>
    <message>
        <source>&lt;b&gt;Surges&lt;/b&gt;</source>
        <translation>&lt;b&gt;Heilschübe&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;HP&lt;/b&gt;</source>
        <translation>&lt;b&gt;TP&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Temp</source>
        <translation>Temp.</translation>
    </message>
    <message>
        <source>Healing</source>
        <translation>Heilung</translation>
    </message>
    <message>
        <source>Stabilize a dying character%1</source>
        <translation>Einen sterbenden Charakter stabilisieren%1</translation>
    </message>
    <message>
        <source>Restore All</source>
        <translation>Alle wiederherstellen</translation>
    </message>
    <message>
        <source>Gain 2</source>
        <translation>2 erhalten</translation>
    </message>
    <message>
        <source>Gain 1</source>
        <translation>1 erhalten</translation>
    </message>
    <message>
        <source>Spend 1</source>
        <translation>1 einsetzen</translation>
    </message>
    <message>
        <source>Spend 2</source>
        <translation>2 einsetzen</translation>
    </message>
    <message>
        <source>Gain HP as if 1 Spent</source>
        <translation>TP erhalten wie bei 1 Einsatz</translation>
    </message>
    <message>
        <source>Gain HP as if 2 Spent</source>
        <translation>TP erhalten wie bei 2 Einsätzen</translation>
    </message>
    <message>
        <source>Lose 1</source>
        <translation>1 verlieren</translation>
    </message>
    <message>
        <source>Lose 2</source>
        <translation>2 verlieren</translation>
    </message>
    <message>
        <source>Lose All</source>
        <translation>Alle verlieren</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>Cannot Create History File</source>
        <translation>Verlaufsdatei kann nicht erstellt werden</translation>
    </message>
    <message>
        <source>Cannot Write History File</source>
        <translation>Verlaufsdatei kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Cannot Remove History File</source>
        <translation>Verlaufsdatei kann nicht entfernt werden</translation>
    </message>
    <message>
        <source>Cannot Create History Directory</source>
        <translation>Verlaufsordner kann nicht erstellt werden</translation>
    </message>
    <message>
        <source>Cannot Create History Backup</source>
        <translation>Sicherung des Verlaufs kann nicht erstellt werden</translation>
    </message>
    <message>
        <source>History File Kept</source>
        <translation>Verlaufsdatei aufbewahrt</translation>
    </message>
    <message>
        <source>Unable to create History file: %1</source>
        <translation>Verlaufsdatei kann nicht erstellt werden: %1</translation>
    </message>
    <message>
        <source>Unable to write to the History file: %1&lt;p&gt;The change has not been made.</source>
        <translation>In die Verlaufsdatei kann nicht geschrieben werden: %1&lt;p&gt;Die Änderung wurde nicht vorgenommen.</translation>
    </message>
    <message>
        <source>Unable to create &lt;b&gt;History&lt;/b&gt; directory: %1%2History</source>
        <translation>Der Ordner &lt;b&gt;History&lt;/b&gt; kann nicht erstellt werden: %1%2History</translation>
    </message>
    <message>
        <source>Unable to create History backup file: %1</source>
        <translation>Sicherungsdatei des Verlaufs kann nicht erstellt werden: %1</translation>
    </message>
    <message>
        <source>Unable to remove the History file: %1&lt;p&gt;The history is left as it is.</source>
        <translation>Die Verlaufsdatei kann nicht entfernt werden: %1&lt;p&gt;Der Verlauf bleibt unverändert.</translation>
    </message>
    <message>
        <source>Damaged History File</source>
        <translation>Beschädigte Verlaufsdatei</translation>
    </message>
    <message>
        <source>The history file, &lt;b&gt;%1&lt;/b&gt;, holds events that this version does not know. It has been kept as &lt;b&gt;%2&lt;/b&gt;; new events are recorded in place of the unknown ones.</source>
        <translation>Die Verlaufsdatei &lt;b&gt;%1&lt;/b&gt; enthält Ereignisse, die diese Version nicht kennt. Sie wurde als &lt;b&gt;%2&lt;/b&gt; aufbewahrt; neue Ereignisse werden an Stelle der unbekannten aufgezeichnet.</translation>
    </message>
    <message>
        <source>The history file, &lt;b&gt;%1&lt;/b&gt;, holds events that this version does not know and could not be copied aside. It is left as it is, and nothing more is recorded in it until the history is cleared.</source>
        <translation>Die Verlaufsdatei &lt;b&gt;%1&lt;/b&gt; enthält Ereignisse, die diese Version nicht kennt, und konnte nicht beiseitegelegt werden. Sie bleibt unverändert, und bis der Verlauf gelöscht wird, wird nichts mehr darin aufgezeichnet.</translation>
    </message>
    <message>
        <source>History Cannot Be Recorded</source>
        <translation>Verlauf kann nicht aufgezeichnet werden</translation>
    </message>
    <message>
        <source>The history file, &lt;b&gt;%1&lt;/b&gt;, can be read but not written. The fight it holds is shown, but nothing more can be recorded until the data folder can be written.</source>
        <translation>Die Verlaufsdatei &lt;b&gt;%1&lt;/b&gt; kann gelesen, aber nicht geschrieben werden. Der Kampf, den sie enthält, wird angezeigt, aber nichts weiter kann aufgezeichnet werden, bis in den Datenordner geschrieben werden kann.</translation>
    </message>
    <message numerus="yes">
        <source>The history file, &lt;b&gt;%1&lt;/b&gt;, could not be read beyond byte %2. %n event(s) before that point were recovered; the file is left as it is.</source>
        <translation>
            <numerusform>Die Verlaufsdatei &lt;b&gt;%1&lt;/b&gt; konnte nicht über Byte %2 hinaus gelesen werden. %n Ereignis davor wurde wiederhergestellt; die Datei bleibt, wie sie ist.</numerusform>
            <numerusform>Die Verlaufsdatei &lt;b&gt;%1&lt;/b&gt; konnte nicht über Byte %2 hinaus gelesen werden. %n Ereignisse davor wurden wiederhergestellt; die Datei bleibt, wie sie ist.</numerusform>
        </translation>
    </message>
    <message>
        <source>The history file, &lt;b&gt;%1&lt;/b&gt;, could not be read to its end and could not be copied aside, so nothing more is recorded in it. Clear the history to start a new one.</source>
        <translation>Die Verlaufsdatei &lt;b&gt;%1&lt;/b&gt; konnte nicht bis zum Ende gelesen und auch nicht beiseitekopiert werden; es wird daher nichts mehr in ihr aufgezeichnet. Leeren Sie den Verlauf, um einen neuen zu beginnen.</translation>
    </message>
    <message numerus="yes">
        <source>The history file, &lt;b&gt;%1&lt;/b&gt;, was cut short: its last event was not written completely and has been dropped. %n event(s) were recovered.</source>
        <translation>
            <numerusform>Die Verlaufsdatei &lt;b&gt;%1&lt;/b&gt; war unvollständig: Ihr letztes Ereignis war nicht vollständig geschrieben und wurde verworfen. %n Ereignis wurde wiederhergestellt.</numerusform>
            <numerusform>Die Verlaufsdatei &lt;b&gt;%1&lt;/b&gt; war unvollständig: Ihr letztes Ereignis war nicht vollständig geschrieben und wurde verworfen. %n Ereignisse wurden wiederhergestellt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The history file, &lt;b&gt;%1&lt;/b&gt;, could not be read beyond byte %2, and it could not be copied aside. %n event(s) before that point were recovered. The file is left as it is, and nothing more is recorded in it until the history is cleared.</source>
        <translation>
            <numerusform>Die Verlaufsdatei &lt;b&gt;%1&lt;/b&gt; konnte nicht über Byte %2 hinaus gelesen und auch nicht beiseitekopiert werden. %n Ereignis davor wurde wiederhergestellt. Die Datei bleibt, wie sie ist, und bis zum Leeren des Verlaufs wird nichts mehr in ihr aufgezeichnet.</numerusform>
            <numerusform>Die Verlaufsdatei &lt;b&gt;%1&lt;/b&gt; konnte nicht über Byte %2 hinaus gelesen und auch nicht beiseitekopiert werden. %n Ereignisse davor wurden wiederhergestellt. Die Datei bleibt, wie sie ist, und bis zum Leeren des Verlaufs wird nichts mehr in ihr aufgezeichnet.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The history file, &lt;b&gt;%1&lt;/b&gt;, is damaged: it could not be read beyond byte %2. %n event(s) before that point were recovered. The whole file has been kept as &lt;b&gt;%3&lt;/b&gt;, where the rest can still be found; new events are recorded behind the recovered ones.</source>
        <translation>
            <numerusform>Die Verlaufsdatei &lt;b&gt;%1&lt;/b&gt; ist beschädigt: Sie konnte nicht über Byte %2 hinaus gelesen werden. %n Ereignis davor wurde wiederhergestellt. Die ganze Datei wurde als &lt;b&gt;%3&lt;/b&gt; aufbewahrt, wo der Rest noch zu finden ist; neue Ereignisse werden hinter den wiederhergestellten aufgezeichnet.</numerusform>
            <numerusform>Die Verlaufsdatei &lt;b&gt;%1&lt;/b&gt; ist beschädigt: Sie konnte nicht über Byte %2 hinaus gelesen werden. %n Ereignisse davor wurden wiederhergestellt. Die ganze Datei wurde als &lt;b&gt;%3&lt;/b&gt; aufbewahrt, wo der Rest noch zu finden ist; neue Ereignisse werden hinter den wiederhergestellten aufgezeichnet.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ImportBrowser</name>
    <message>
        <source>Select Directory...</source>
        <translation>Ordner wählen...</translation>
    </message>
    <message>
        <source>Select a directory with files to import</source>
        <translation>Einen Ordner mit Dateien zum Importieren wählen</translation>
    </message>
    <message>
        <source>Import Selection</source>
        <translation>Auswahl importieren</translation>
    </message>
    <message>
        <source>Import or re-import selected monster files</source>
        <translation>Die gewählten Monsterdateien (erneut) importieren</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Previous directory</source>
        <translation>Vorheriger Ordner</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Next directory</source>
        <translation>Nächster Ordner</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Refresh directory list</source>
        <translation>Ordnerliste aktualisieren</translation>
    </message>
    <message>
        <source>Select Import Directory</source>
        <translation>Importordner wählen</translation>
    </message>
    <message>
        <source>Import Failed</source>
        <translation>Import fehlgeschlagen</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; is not a file.</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; ist keine Datei.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; could not be read.</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; could not be copied into the &lt;b&gt;Monsters&lt;/b&gt; folder.</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; konnte nicht in den Ordner &lt;b&gt;Monsters&lt;/b&gt; kopiert werden.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; could not be saved under its new name.</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; konnte nicht unter seinem neuen Namen gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>InitiativeData</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Roll initiative for each monster in this group</source>
        <translation>Initiative für jedes Monster dieser Gruppe würfeln</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Roll initiative once for all monsters in this group</source>
        <translation>Initiative einmal für alle Monster dieser Gruppe würfeln</translation>
    </message>
</context>
<context>
    <name>InitiativeDialog</name>
    <message>
        <source>Initiative</source>
        <translation>Initiative</translation>
    </message>
    <message>
        <source>Heros</source>
        <translation>Helden</translation>
    </message>
    <message>
        <source>Roll initiative for each monster individually</source>
        <translation>Initiative für jedes Monster einzeln würfeln</translation>
    </message>
    <message>
        <source>Monsters</source>
        <translation>Monster</translation>
    </message>
    <message>
        <source>Initiative &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Initiative &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Initiative?</source>
        <translation>Initiative?</translation>
    </message>
</context>
<context>
    <name>InitiativeModel</name>
    <message>
        <source>It is this creature&apos;s turn</source>
        <translation>Diese Kreatur ist am Zug</translation>
    </message>
    <message>
        <source>This creature has delayed its turn, click Jump In</source>
        <translation>Diese Kreatur hat ihren Zug verzögert, Eingreifen klicken</translation>
    </message>
    <message>
        <source>This creature has readied an action, click Jump In</source>
        <translation>Diese Kreatur hält eine Aktion bereit, Eingreifen klicken</translation>
    </message>
    <message>
        <source>This creature is hidden from the players</source>
        <translation>Diese Kreatur ist vor den Spielern verborgen</translation>
    </message>
    <message>
        <source>This creature is dead, click here to remove</source>
        <translation>Diese Kreatur ist tot, zum Entfernen hier klicken</translation>
    </message>
    <message>
        <source>Right-click to multi-select</source>
        <translation>Rechtsklick für Mehrfachauswahl</translation>
    </message>
    <message>
        <source>Clicking here selects the HP Box in the Toolbar</source>
        <translation>Ein Klick hier wählt das TP-Feld in der Werkzeugleiste</translation>
    </message>
    <message>
        <source>Left-click: C&amp;E dialog, right-click: context menu</source>
        <translation>Linksklick: Z&amp;E-Dialog, Rechtsklick: Kontextmenü</translation>
    </message>
    <message>
        <source>Left-click: select, right-click: multi-select</source>
        <translation>Linksklick: auswählen, Rechtsklick: Mehrfachauswahl</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Init</source>
        <translation>Init</translation>
    </message>
    <message>
        <source>Defenses</source>
        <translation>Verteidigung</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>Gesundheit</translation>
    </message>
    <message>
        <source>Conditions and Effects</source>
        <translation>Zustände und Effekte</translation>
    </message>
</context>
<context>
    <name>JumpInDialog</name>
    <message>
        <source>&lt;b&gt;Who will Jump in?&lt;/b&gt;</source>
        <translation>&lt;b&gt;Wer greift ein?&lt;/b&gt;</translation>
    </message>
    <message>
        <source> (Delayed)</source>
        <translation> (verzögert)</translation>
    </message>
    <message>
        <source> (Ready&apos;ed)</source>
        <translation> (bereit)</translation>
    </message>
    <message>
        <source>Jump In</source>
        <translation>Eingreifen</translation>
    </message>
</context>
<context>
    <name>JumpInEvent</name>
    <message>
        <source>* Jump in: %1 *</source>
        <translation>* Eingreifen: %1 *</translation>
    </message>
</context>
<context>
    <name>LanguageDialog</name>
    <message>
        <source>Translations</source>
        <translation>Übersetzungen</translation>
    </message>
    <message>
        <source>Select Language File...</source>
        <translation>Sprachdatei auswählen...</translation>
    </message>
    <message>
        <source>Skelmarch Translations</source>
        <translation>Skelmarch-Übersetzungen</translation>
    </message>
    <message>
        <source>Go to %2 and download the latest translation in your language, for version %1.&lt;p&gt;Then click the &quot;%3&quot; button below and import the language file you have downloaded.&lt;p&gt;After restarting Skelmarch, the new translation will be applied.</source>
        <translation>Gehen Sie zu %2 und laden Sie die neueste Übersetzung in Ihrer Sprache für Version %1 herunter.&lt;p&gt;Klicken Sie dann unten auf die Schaltfläche „%3“ und importieren Sie die heruntergeladene Sprachdatei.&lt;p&gt;Nach einem Neustart von Skelmarch wird die neue Übersetzung angewendet.</translation>
    </message>
    <message>
        <source>Revert to Default</source>
        <translation>Standard wiederherstellen</translation>
    </message>
    <message>
        <source>&lt;b&gt;File:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Datei:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Language:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Sprache:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Date:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Datum:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Revert</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Cannot get Current Translation</source>
        <translation>Aktuelle Übersetzung nicht ermittelbar</translation>
    </message>
    <message>
        <source>Translation Error</source>
        <translation>Übersetzungsfehler</translation>
    </message>
    <message>
        <source>Error Importing Language File</source>
        <translation>Fehler beim Importieren der Sprachdatei</translation>
    </message>
    <message>
        <source>Translation Successfully Loaded</source>
        <translation>Übersetzung erfolgreich geladen</translation>
    </message>
    <message>
        <source>Your new language translation has been successfully loaded.&lt;p&gt;After restart the new translation will be fully available.</source>
        <translation>Ihre neue Übersetzung wurde erfolgreich geladen.&lt;p&gt;Nach einem Neustart steht die neue Übersetzung vollständig zur Verfügung.</translation>
    </message>
    <message>
        <source>Error Reverting to Default</source>
        <translation>Fehler beim Zurücksetzen auf den Standard</translation>
    </message>
    <message>
        <source>Translation Reverted</source>
        <translation>Übersetzung zurückgesetzt</translation>
    </message>
    <message>
        <source>The translation has been reverted to the English default.&lt;p&gt;After restart the default English translation will be fully available.</source>
        <translation>Die Übersetzung wurde auf den englischen Standard zurückgesetzt.&lt;p&gt;Nach einem Neustart steht die englische Standardübersetzung vollständig zur Verfügung.</translation>
    </message>
    <message>
        <source>Select Language Translation File</source>
        <translation>Sprachdatei auswählen</translation>
    </message>
    <message>
        <source>Files (*.ts)</source>
        <translation>Dateien (*.ts)</translation>
    </message>
    <message>
        <source>Error Loading Translation File</source>
        <translation>Fehler beim Laden der Sprachdatei</translation>
    </message>
</context>
<context>
    <name>MainInitiativeList</name>
    <message>
        <source>Init Column</source>
        <translation>Spalte Init</translation>
    </message>
    <message>
        <source>Defenses Column</source>
        <translation>Spalte Verteidigung</translation>
    </message>
    <message>
        <source>Health Column</source>
        <translation>Spalte Gesundheit</translation>
    </message>
    <message>
        <source>Need help selecting?</source>
        <translation>Hilfe zum Auswählen?</translation>
    </message>
    <message>
        <source>Conditions and Effects...</source>
        <translation>Zustände und Effekte...</translation>
    </message>
    <message>
        <source>Marked by %1</source>
        <translation>Markiert von %1</translation>
    </message>
    <message>
        <source>Remove Selected</source>
        <translation>Ausgewählte entfernen</translation>
    </message>
    <message>
        <source>Initiative Up</source>
        <translation>Initiative hoch</translation>
    </message>
    <message>
        <source>Initiative Down</source>
        <translation>Initiative runter</translation>
    </message>
    <message>
        <source>Show Alias</source>
        <translation>Alias zeigen</translation>
    </message>
    <message>
        <source>Hide Alias</source>
        <translation>Alias verbergen</translation>
    </message>
    <message>
        <source>Set Alias...</source>
        <translation>Alias festlegen...</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Skelmarch DM&apos;s Display</source>
        <translation>Skelmarch – Spielleiteranzeige</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Do you want to save all changes and then quit the application?</source>
        <translation>Möchten Sie alle Änderungen speichern und dann das Programm beenden?</translation>
    </message>
    <message>
        <source>Save Changes and Quit</source>
        <translation>Änderungen speichern und beenden</translation>
    </message>
    <message>
        <source>Select Data Location...</source>
        <translation>Datenordner wählen...</translation>
    </message>
    <message>
        <source>Select a new Skelmarch data location</source>
        <translation>Einen neuen Skelmarch-Datenordner wählen</translation>
    </message>
    <message>
        <source>Import Language File...</source>
        <translation>Sprachdatei importieren...</translation>
    </message>
    <message>
        <source>Import a translated language file</source>
        <translation>Eine übersetzte Sprachdatei importieren</translation>
    </message>
    <message>
        <source>Clear History...</source>
        <translation>Verlauf leeren...</translation>
    </message>
    <message>
        <source>Clear the history and reset all creatures and encounters</source>
        <translation>Den Verlauf leeren und alle Kreaturen und Begegnungen zurücksetzen</translation>
    </message>
    <message>
        <source>Truncate...</source>
        <translation>Kürzen...</translation>
    </message>
    <message>
        <source>Truncate the history file</source>
        <translation>Die Verlaufsdatei kürzen</translation>
    </message>
    <message>
        <source>DM&apos;s Display Window</source>
        <translation>Fenster Spielleiteranzeige</translation>
    </message>
    <message>
        <source>Bring DM&apos;s Display window to the front</source>
        <translation>Die Spielleiteranzeige in den Vordergrund holen</translation>
    </message>
    <message>
        <source>Monster Manager Window</source>
        <translation>Fenster Monsterverwaltung</translation>
    </message>
    <message>
        <source>Bring the Monster Manager window to the front</source>
        <translation>Die Monsterverwaltung in den Vordergrund holen</translation>
    </message>
    <message>
        <source>Character Creator Window</source>
        <translation>Fenster Charaktererstellung</translation>
    </message>
    <message>
        <source>Bring the Character Creator window to the front</source>
        <translation>Die Charaktererstellung in den Vordergrund holen</translation>
    </message>
    <message>
        <source>Show Player&apos;s Display</source>
        <translation>Spieleranzeige zeigen</translation>
    </message>
    <message>
        <source>Show the player&apos;s display</source>
        <translation>Die Spieleranzeige zeigen</translation>
    </message>
    <message>
        <source>Select Party...</source>
        <translation>Gruppe wählen...</translation>
    </message>
    <message>
        <source>Select the characters that belong to the party</source>
        <translation>Die Charaktere wählen, die zur Gruppe gehören</translation>
    </message>
    <message>
        <source>Load Encounter...</source>
        <translation>Begegnung laden...</translation>
    </message>
    <message>
        <source>Load a new encounter from disk</source>
        <translation>Eine neue Begegnung von der Festplatte laden</translation>
    </message>
    <message>
        <source>Add Monster...</source>
        <translation>Monster hinzufügen...</translation>
    </message>
    <message>
        <source>Add a monster to the encounter</source>
        <translation>Der Begegnung ein Monster hinzufügen</translation>
    </message>
    <message>
        <source>Step Back</source>
        <translation>Schritt zurück</translation>
    </message>
    <message>
        <source>Step back in the encounter history</source>
        <translation>Im Verlauf der Begegnung einen Schritt zurückgehen</translation>
    </message>
    <message>
        <source>Step Forward</source>
        <translation>Schritt vor</translation>
    </message>
    <message>
        <source>Step forward in the encounter history</source>
        <translation>Im Verlauf der Begegnung einen Schritt vorgehen</translation>
    </message>
    <message>
        <source>Start Encounter...</source>
        <translation>Begegnung beginnen...</translation>
    </message>
    <message>
        <source>Start the current encounter</source>
        <translation>Die aktuelle Begegnung beginnen</translation>
    </message>
    <message>
        <source>Next Turn</source>
        <translation>Nächster Zug</translation>
    </message>
    <message>
        <source>End the current turn, and start the next turn</source>
        <translation>Den aktuellen Zug beenden und den nächsten beginnen</translation>
    </message>
    <message>
        <source>Conditions &amp;&amp; Effects...</source>
        <translation>Zustände &amp;&amp; Effekte...</translation>
    </message>
    <message>
        <source>Apply damage, conditions, effects to selected targets</source>
        <translation>Schaden, Zustände und Effekte auf die ausgewählten Ziele anwenden</translation>
    </message>
    <message>
        <source>Hide Creatures</source>
        <translation>Kreaturen verbergen</translation>
    </message>
    <message>
        <source>Hide a creature so that it is no longer visible to players</source>
        <translation>Eine Kreatur verbergen, damit die Spieler sie nicht mehr sehen</translation>
    </message>
    <message>
        <source>Set Alias</source>
        <translation>Alias festlegen</translation>
    </message>
    <message>
        <source>Set an alias for monsters and characters</source>
        <translation>Einen Alias für Monster und Charaktere festlegen</translation>
    </message>
    <message>
        <source>Remove Creatures</source>
        <translation>Kreaturen entfernen</translation>
    </message>
    <message>
        <source>Remove monsters or characters from the encounter</source>
        <translation>Monster oder Charaktere aus der Begegnung entfernen</translation>
    </message>
    <message>
        <source>Delay Turn</source>
        <translation>Zug verzögern</translation>
    </message>
    <message>
        <source>Delay the current turn and jump in before the start of the next turn</source>
        <translation>Den aktuellen Zug verzögern und vor dem Beginn des nächsten Zuges eingreifen</translation>
    </message>
    <message>
        <source>Ready Action</source>
        <translation>Aktion bereithalten</translation>
    </message>
    <message>
        <source>Ready a standard action that will be triggered, by jump in, later</source>
        <translation>Eine Standardaktion bereithalten, die später durch Eingreifen ausgelöst wird</translation>
    </message>
    <message>
        <source>Jump In</source>
        <translation>Eingreifen</translation>
    </message>
    <message>
        <source>Start a delayed turn or trigger a prepared action</source>
        <translation>Einen verzögerten Zug beginnen oder eine bereitgehaltene Aktion auslösen</translation>
    </message>
    <message>
        <source>Up Initiative</source>
        <translation>Initiative hoch</translation>
    </message>
    <message>
        <source>Move monster and characters up in the initative order</source>
        <translation>Monster und Charaktere in der Initiativereihenfolge nach oben verschieben</translation>
    </message>
    <message>
        <source>Down Initiative</source>
        <translation>Initiative runter</translation>
    </message>
    <message>
        <source>Move monster and characters down in the initative order</source>
        <translation>Monster und Charaktere in der Initiativereihenfolge nach unten verschieben</translation>
    </message>
    <message>
        <source>Short Rest...</source>
        <translation>Kurze Rast...</translation>
    </message>
    <message>
        <source>Spend Healing Surges after an encounter and/or grant an Action Point</source>
        <translation>Nach einer Begegnung Heilschübe ausgeben und/oder einen Aktionspunkt gewähren</translation>
    </message>
    <message>
        <source>Extended Rest</source>
        <translation>Lange Rast</translation>
    </message>
    <message>
        <source>Restore all party members to full health</source>
        <translation>Alle Gruppenmitglieder vollständig heilen</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Quit the application</source>
        <translation>Das Programm beenden</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Show the application&apos;s About box</source>
        <translation>Die Informationen über das Programm zeigen</translation>
    </message>
    <message>
        <source>Apply Damage</source>
        <translation>Schaden anwenden</translation>
    </message>
    <message>
        <source>Apply damage indicated in the HP box to selected creatures</source>
        <translation>Den Schaden aus dem TP-Feld auf die ausgewählten Kreaturen anwenden</translation>
    </message>
    <message>
        <source>Apply Healing</source>
        <translation>Heilung anwenden</translation>
    </message>
    <message>
        <source>Heal selected creatures by the amount in the HP box</source>
        <translation>Die ausgewählten Kreaturen um den Betrag im TP-Feld heilen</translation>
    </message>
    <message>
        <source>Spend Healing Surge</source>
        <translation>Heilschub ausgeben</translation>
    </message>
    <message>
        <source>Add a Healing Surge to the HP box</source>
        <translation>Einen Heilschub in das TP-Feld setzen</translation>
    </message>
    <message>
        <source>Set Temporary HP</source>
        <translation>Temporäre TP festlegen</translation>
    </message>
    <message>
        <source>Set Temporary HP to amount in the HP box, if larger than current value</source>
        <translation>Temporäre TP auf den Betrag im TP-Feld setzen, wenn er größer als der aktuelle Wert ist</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Verlauf</translation>
    </message>
    <message>
        <source>&amp;Encounter</source>
        <translation>B&amp;egegnung</translation>
    </message>
    <message>
        <source>Hea&amp;lth</source>
        <translation>&amp;Gesundheit</translation>
    </message>
    <message>
        <source>&amp;Rest</source>
        <translation>&amp;Rast</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Fenster</translation>
    </message>
    <message>
        <source>Hel&amp;p</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Stop Encounter</source>
        <translation>Begegnung beenden</translation>
    </message>
    <message>
        <source>Stop the current encounter</source>
        <translation>Die aktuelle Begegnung beenden</translation>
    </message>
    <message>
        <source>Start Encounter</source>
        <translation>Begegnung beginnen</translation>
    </message>
    <message>
        <source>Select a Party to Start Encounter</source>
        <translation>Eine Gruppe wählen, um die Begegnung zu beginnen</translation>
    </message>
    <message>
        <source>Select a party in order to start the current encounter</source>
        <translation>Eine Gruppe wählen, um die aktuelle Begegnung zu beginnen</translation>
    </message>
    <message>
        <source>Show a creature so that it is visible to players</source>
        <translation>Eine Kreatur zeigen, damit die Spieler sie sehen</translation>
    </message>
    <message>
        <source>Show Creatures %1</source>
        <translation>Kreaturen zeigen %1</translation>
    </message>
    <message>
        <source>Show Creatures</source>
        <translation>Kreaturen zeigen</translation>
    </message>
    <message>
        <source>Hide Creatures %1</source>
        <translation>Kreaturen verbergen %1</translation>
    </message>
    <message>
        <source>Jump In...</source>
        <translation>Eingreifen...</translation>
    </message>
    <message>
        <source>Jump In... %1</source>
        <translation>Eingreifen... %1</translation>
    </message>
    <message>
        <source>Jump In %1</source>
        <translation>Eingreifen %1</translation>
    </message>
    <message>
        <source>Hide Player&apos;s Display...</source>
        <translation>Spieleranzeige verbergen...</translation>
    </message>
    <message>
        <source>Hide Player&apos;s Display</source>
        <translation>Spieleranzeige verbergen</translation>
    </message>
    <message>
        <source>Hide the player&apos;s display</source>
        <translation>Die Spieleranzeige verbergen</translation>
    </message>
    <message>
        <source>Show Player&apos;s Display...</source>
        <translation>Spieleranzeige zeigen...</translation>
    </message>
    <message>
        <source>Truncate History File</source>
        <translation>Verlaufsdatei kürzen</translation>
    </message>
    <message>
        <source>This action will remove all events after this point from the History. Normally you will not need to do this, continuing with a new action beyond this point will automatically truncate.&lt;p&gt;However, if you are experiencing a problem with the History (for example, the end is corrupt) then truncating and restarting should solve the problem.</source>
        <translation>Dieser Befehl entfernt alle Ereignisse nach diesem Punkt aus dem Verlauf. Normalerweise ist das nicht nötig: eine neue Aktion an dieser Stelle kürzt den Verlauf von selbst.&lt;p&gt;Wenn es jedoch ein Problem mit dem Verlauf gibt (zum Beispiel ein beschädigtes Ende), sollten Kürzen und ein Neustart es beheben.</translation>
    </message>
    <message>
        <source>Truncate</source>
        <translation>Kürzen</translation>
    </message>
    <message>
        <source>Encounter Running</source>
        <translation>Begegnung läuft</translation>
    </message>
    <message>
        <source>An encounter is still running. When you clear the history log, the encounter state will be lost.&lt;p&gt;A backup of the history.log will be made in the &apos;Skelmarch Data/History&apos; folder.</source>
        <translation>Eine Begegnung läuft noch. Wenn Sie den Verlauf leeren, geht der Stand der Begegnung verloren.&lt;p&gt;Eine Sicherung der history.log wird im Ordner &apos;Skelmarch Data/History&apos; angelegt.</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Verlauf leeren</translation>
    </message>
    <message>
        <source>Clearing the history log will reset all encounters and characters.&lt;p&gt;A backup of the history.log will be made in the &apos;Skelmarch Data/History&apos; folder.</source>
        <translation>Das Leeren des Verlaufs setzt alle Begegnungen und Charaktere zurück.&lt;p&gt;Eine Sicherung der history.log wird im Ordner &apos;Skelmarch Data/History&apos; angelegt.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortfahren</translation>
    </message>
    <message>
        <source>Damage/Healing Amount %1</source>
        <translation>Schaden/Heilung %1</translation>
    </message>
    <message>
        <source>HP Box: contains the damage or healing amount %1</source>
        <translation>TP-Feld: enthält den Schaden oder die Heilung %1</translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation>Ablauf</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Aktionen</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>Current Creature</source>
        <translation>Aktuelle Kreatur</translation>
    </message>
    <message>
        <source>Selected Creature/s</source>
        <translation>Ausgewählte Kreatur(en)</translation>
    </message>
    <message>
        <source>Conditions and Effects</source>
        <translation>Zustände und Effekte</translation>
    </message>
    <message>
        <source>&lt;b&gt;Skelmarch&lt;/b&gt; is a program that helps Dungeon Master&apos;s manage combat encounters in a role-playing game.&lt;p&gt;It is compatible with the latest edition of the most popular fantasy RPG ever produced!&lt;p&gt;This version is %2 old. Visit &lt;a href=&quot;https://orvenhall.example.org/skelmarch&quot;&gt;the Skelmarch web site&lt;/a&gt; regularly for updates.&lt;p&gt;Skelmarch is free to use under the licence terms that come with it.&lt;p&gt;%1&lt;p&gt;Copyright Orvenhall. All rights reserved.&lt;hr&gt;The portrait images are drawn for Skelmarch by Orvenhall.&lt;p&gt;&lt;a href=&quot;https://orvenhall.example.org&quot;&gt;orvenhall.example.org&lt;/a&gt;</source>
        <translation>&lt;b&gt;Skelmarch&lt;/b&gt; ist ein Programm, das Spielleitern hilft, Kampfbegegnungen in einem Rollenspiel zu leiten.&lt;p&gt;Es passt zur neuesten Ausgabe des beliebtesten Fantasy-Rollenspiels aller Zeiten!&lt;p&gt;Diese Version ist %2 alt. Besuchen Sie regelmäßig &lt;a href=&quot;https://orvenhall.example.org/skelmarch&quot;&gt;die Skelmarch-Webseite&lt;/a&gt;, um Aktualisierungen zu finden.&lt;p&gt;Skelmarch darf unter den beiliegenden Lizenzbedingungen frei genutzt werden.&lt;p&gt;%1&lt;p&gt;Copyright Orvenhall. Alle Rechte vorbehalten.&lt;hr&gt;Die Porträtbilder wurden von Orvenhall für Skelmarch gezeichnet.&lt;p&gt;&lt;a href=&quot;https://orvenhall.example.org&quot;&gt;orvenhall.example.org&lt;/a&gt;</translation>
    </message>
    <message>
        <source>About Skelmarch</source>
        <translation>Über Skelmarch</translation>
    </message>
    <message>
        <source>Help Selecting Creatures</source>
        <translation>Hilfe zum Auswählen von Kreaturen</translation>
    </message>
    <message>
        <source>&lt;b&gt;Left-click&lt;/b&gt; to select a single creature.&lt;p&gt;&lt;b&gt;Right-click&lt;/b&gt; to add to a selection or toggle selection of a creature.&lt;p&gt;Clicking in the &lt;b&gt;Name column&lt;/b&gt; will focus on the initiative list, you can then use up and down arrow to change the selection.&lt;p&gt;Clicking in the &lt;b&gt;Health column&lt;/b&gt; will focus on the HP box in the tool bar, you can then enter a HP value or use up and down arrows to adjust.&lt;p&gt;&lt;b&gt;Left-clicking&lt;/b&gt; in the &lt;b&gt;Conditions and Effects column&lt;/b&gt; triggers the Conditions and Effects dialog.&lt;p&gt;&lt;b&gt;Right-clicking&lt;/b&gt; in the &lt;b&gt;Conditions and Effects column&lt;/b&gt; displays the context menu.&lt;p&gt;&lt;b&gt;Shift Left-click&lt;/b&gt; expands a selection.&lt;p&gt;&lt;b&gt;Control Left-click&lt;/b&gt; acts like a right-click.</source>
        <translation>&lt;b&gt;Linksklick&lt;/b&gt; wählt eine einzelne Kreatur aus.&lt;p&gt;&lt;b&gt;Rechtsklick&lt;/b&gt; fügt eine Kreatur der Auswahl hinzu oder nimmt sie heraus.&lt;p&gt;Ein Klick in die &lt;b&gt;Spalte Name&lt;/b&gt; setzt den Fokus auf die Initiativeliste; mit den Pfeiltasten nach oben und unten ändern Sie dann die Auswahl.&lt;p&gt;Ein Klick in die &lt;b&gt;Spalte Gesundheit&lt;/b&gt; setzt den Fokus auf das TP-Feld in der Werkzeugleiste; dort geben Sie einen TP-Wert ein oder ändern ihn mit den Pfeiltasten.&lt;p&gt;&lt;b&gt;Linksklick&lt;/b&gt; in die &lt;b&gt;Spalte Zustände und Effekte&lt;/b&gt; öffnet den Dialog Zustände und Effekte.&lt;p&gt;&lt;b&gt;Rechtsklick&lt;/b&gt; in die &lt;b&gt;Spalte Zustände und Effekte&lt;/b&gt; zeigt das Kontextmenü.&lt;p&gt;&lt;b&gt;Umschalt-Linksklick&lt;/b&gt; erweitert eine Auswahl.&lt;p&gt;&lt;b&gt;Strg-Linksklick&lt;/b&gt; wirkt wie ein Rechtsklick.</translation>
    </message>
    <message>
        <source>Monster Manager Hint</source>
        <translation>Hinweis zur Monsterverwaltung</translation>
    </message>
    <message>
        <source>&lt;b&gt;Hint:&lt;/b&gt; To create a Monster, click &apos;New&apos;, then paste a complete, unmodified Stat Block from the Compendium or Adventure Tools into the space provided.&lt;p&gt;Click on the portrait frame to select a picture for the monster. The image will be copied to your &apos;Portraits&apos; folder.&lt;p&gt;Add Monsters to an encounter by clicking the Right Arrow button after selecting an encounter.&lt;p&gt;The filters can be used to reduce the number of items in the lists.</source>
        <translation>&lt;b&gt;Hinweis:&lt;/b&gt; Um ein Monster anzulegen, klicken Sie auf &apos;Neu&apos; und fügen dann einen vollständigen, unveränderten Spielwerteblock aus dem Compendium oder den Adventure Tools in das vorgesehene Feld ein.&lt;p&gt;Klicken Sie auf den Porträtrahmen, um ein Bild für das Monster zu wählen. Das Bild wird in Ihren Ordner &apos;Portraits&apos; kopiert.&lt;p&gt;Monster fügen Sie einer Begegnung hinzu, indem Sie eine Begegnung auswählen und dann auf die Schaltfläche mit dem Pfeil nach rechts klicken.&lt;p&gt;Mit den Filtern lässt sich die Zahl der Einträge in den Listen verringern.</translation>
    </message>
</context>
<context>
    <name>ManagerWindow</name>
    <message>
        <source>All Adventures</source>
        <translation>Alle Abenteuer</translation>
    </message>
    <message>
        <source>Enter filter text</source>
        <translation>Filtertext eingeben</translation>
    </message>
    <message>
        <source>Monster Manager</source>
        <translation>Monsterverwaltung</translation>
    </message>
    <message>
        <source>Monster</source>
        <translation>Monster</translation>
    </message>
    <message>
        <source>Stat Block Text</source>
        <translation>Werteblock-Text</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Create a new monster</source>
        <translation>Ein neues Monster anlegen</translation>
    </message>
    <message>
        <source>New &amp;&amp; Paste</source>
        <translation>Neu &amp;&amp; einfügen</translation>
    </message>
    <message>
        <source>Use already copied data to create a monster</source>
        <translation>Ein Monster aus bereits kopierten Daten anlegen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete this monster</source>
        <translation>Dieses Monster löschen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Add this monster to the encounter</source>
        <translation>Dieses Monster der Begegnung hinzufügen</translation>
    </message>
    <message>
        <source>Encounter</source>
        <translation>Begegnung</translation>
    </message>
    <message>
        <source>Revert All</source>
        <translation>Alles verwerfen</translation>
    </message>
    <message>
        <source>Discard all changes</source>
        <translation>Alle Änderungen verwerfen</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Alles speichern</translation>
    </message>
    <message>
        <source>Save all changes</source>
        <translation>Alle Änderungen speichern</translation>
    </message>
    <message>
        <source>Revert All Changes</source>
        <translation>Alle Änderungen verwerfen</translation>
    </message>
    <message>
        <source>Do you really want to discard all changes?&lt;p&gt;This action will restore the Monster and Encounter lists to the last saved state.</source>
        <translation>Wollen Sie wirklich alle Änderungen verwerfen?&lt;p&gt;Die Monster- und Begegnungslisten kehren dann zum zuletzt gespeicherten Stand zurück.</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Do not show this message again</source>
        <translation>Diese Meldung nicht mehr anzeigen</translation>
    </message>
    <message>
        <source>Select Folder...</source>
        <translation>Ordner auswählen...</translation>
    </message>
    <message>
        <source>Changes Not Saved</source>
        <translation>Änderungen nicht gespeichert</translation>
    </message>
    <message>
        <source>These could not be saved: %1.&lt;p&gt;Their changes are kept, so that Save All can try again.</source>
        <translation>Diese konnten nicht gespeichert werden: %1.&lt;p&gt;Ihre Änderungen bleiben erhalten, sodass Alles speichern es erneut versuchen kann.</translation>
    </message>
</context>
<context>
    <name>Monsters</name>
    <message>
        <source>New Monster</source>
        <translation>Neues Monster</translation>
    </message>
    <message>
        <source>New Monster %1</source>
        <translation>Neues Monster %1</translation>
    </message>
    <message>
        <source>Loading monsters...</source>
        <translation>Monster werden geladen...</translation>
    </message>
    <message>
        <source>Directory not Found</source>
        <translation>Ordner nicht gefunden</translation>
    </message>
    <message>
        <source>Directory &lt;b&gt;Monsters&lt;/b&gt; not found in %1.</source>
        <translation>Der Ordner &lt;b&gt;Monsters&lt;/b&gt; wurde in %1 nicht gefunden.</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Erstellen</translation>
    </message>
    <message>
        <source>No Monsters Found</source>
        <translation>Keine Monster gefunden</translation>
    </message>
    <message>
        <source>No monsters could be loaded from &lt;b&gt;Monsters&lt;/b&gt; directory in %1.</source>
        <translation>Aus dem Ordner &lt;b&gt;Monsters&lt;/b&gt; in %1 konnten keine Monster geladen werden.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
</context>
<context>
    <name>MultiDamage</name>
    <message>
        <source>Hit</source>
        <translation>Treffer</translation>
    </message>
    <message>
        <source>Miss</source>
        <translation>Fehlschlag</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>Effekt</translation>
    </message>
    <message>
        <source>Damage per Target</source>
        <translation>Schaden je Ziel</translation>
    </message>
    <message>
        <source>%1 list is empty</source>
        <translation>Liste „%1“ ist leer</translation>
    </message>
</context>
<context>
    <name>NextTurnEvent</name>
    <message>
        <source>* Next Turn: %1 *</source>
        <translation>* Nächster Zug: %1 *</translation>
    </message>
</context>
<context>
    <name>ObjectStream</name>
    <message>
        <source>Damaged History File</source>
        <translation>Beschädigte Verlaufsdatei</translation>
    </message>
    <message>
        <source>History File too New</source>
        <translation>Verlaufsdatei zu neu</translation>
    </message>
    <message>
        <source>The history file was damaged. A new history has been started.</source>
        <translation>Die Verlaufsdatei war beschädigt. Ein neuer Verlauf wurde begonnen.</translation>
    </message>
    <message>
        <source>The history file, &lt;b&gt;%1&lt;/b&gt;, was created by Skelmarch version %2. You need to upgrade in order to read it.</source>
        <translation>Die Verlaufsdatei &lt;b&gt;%1&lt;/b&gt; wurde mit Skelmarch Version %2 erstellt. Sie müssen Skelmarch aktualisieren, um sie zu lesen.</translation>
    </message>
    <message>
        <source>The history file, &lt;b&gt;%1&lt;/b&gt;, is damaged and could not be kept aside. It is left as it is, and no history is recorded.</source>
        <translation>Die Verlaufsdatei &lt;b&gt;%1&lt;/b&gt; ist beschädigt und konnte nicht beiseitegelegt werden. Sie bleibt unverändert, und es wird kein Verlauf aufgezeichnet.</translation>
    </message>
    <message>
        <source>The history file, &lt;b&gt;%1&lt;/b&gt;, was damaged. It has been kept as &lt;b&gt;%2&lt;/b&gt;, and a new history has been started.</source>
        <translation>Die Verlaufsdatei &lt;b&gt;%1&lt;/b&gt; war beschädigt. Sie wurde als &lt;b&gt;%2&lt;/b&gt; aufbewahrt, und ein neuer Verlauf wurde begonnen.</translation>
    </message>
</context>
<context>
    <name>OnGoingDamageEvent</name>
    <message>
        <source>Ongoing Damage %1: </source>
        <translation>Andauernder Schaden %1: </translation>
    </message>
    <message>
        <source>Ongoing Damage %1 (%2): </source>
        <translation>Andauernder Schaden %1 (%2): </translation>
    </message>
</context>
<context>
    <name>OnGoingStep</name>
    <message>
        <source>Prompt before applying </source>
        <translation>Vor dem Anwenden nachfragen </translation>
    </message>
    <message>
        <source>&lt;b&gt;Type&lt;/b&gt;</source>
        <translation>&lt;b&gt;Art&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Ongoing Damage/Regeneration</source>
        <translation>Andauernder Schaden/Regeneration</translation>
    </message>
    <message>
        <source>Prompt for OK and amount before applying ongoing damage%1</source>
        <translation>Vor dem Anwenden andauernden Schadens nach Bestätigung und Höhe fragen%1</translation>
    </message>
</context>
<context>
    <name>PickCharactersDialog</name>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Add All</source>
        <translation>Alle hinzufügen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Add to the Party</source>
        <translation>Zur Gruppe hinzufügen</translation>
    </message>
    <message>
        <source>Pick the Party</source>
        <translation>Die Gruppe wählen</translation>
    </message>
</context>
<context>
    <name>PickEncounterDialog</name>
    <message>
        <source>Enter filter text</source>
        <translation>Filtertext eingeben</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Setzen</translation>
    </message>
    <message>
        <source>Set Hidden</source>
        <translation>Verborgen setzen</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Replace Hidden</source>
        <translation>Verborgen ersetzen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Add Hidden</source>
        <translation>Verborgen hinzufügen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Select an Encounter</source>
        <translation>Eine Begegnung wählen</translation>
    </message>
</context>
<context>
    <name>PickEncounterModel</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>XP</source>
        <translation>EP</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
</context>
<context>
    <name>PickMonsterDialog</name>
    <message>
        <source>Enter filter text</source>
        <translation>Filtertext eingeben</translation>
    </message>
    <message>
        <source>Enter monster ID</source>
        <translation>Monster-ID eingeben</translation>
    </message>
    <message>
        <source>All Monsters require a unique ID before entering an encounter</source>
        <translation>Jedes Monster braucht eine eindeutige ID, bevor es an einer Begegnung teilnimmt</translation>
    </message>
    <message>
        <source>&lt;b&gt;Monster ID:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Monster-ID:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Enter an Alias (optional)</source>
        <translation>Einen Alias eingeben (optional)</translation>
    </message>
    <message>
        <source>The alias will be displayed in place of the Monster&apos;s name</source>
        <translation>Der Alias wird an Stelle des Monsternamens angezeigt</translation>
    </message>
    <message>
        <source>&lt;b&gt;Monster Alias:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Monster-Alias:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Add Hidden</source>
        <translation>Verborgen hinzufügen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Select a Monster</source>
        <translation>Ein Monster wählen</translation>
    </message>
    <message>
        <source>The %1 is no longer in the monster library.</source>
        <translation>%1 ist nicht mehr in der Monstersammlung.</translation>
    </message>
    <message>
        <source>Monster ID</source>
        <translation>Monster-ID</translation>
    </message>
    <message>
        <source>Please enter a unique ID for the %1, before it can be added to the encounter.</source>
        <translation>Bitte eine eindeutige ID für %1 eingeben, bevor es der Begegnung hinzugefügt werden kann.</translation>
    </message>
</context>
<context>
    <name>PickMonsterModel</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Level/Role</source>
        <translation>Stufe/Rolle</translation>
    </message>
    <message>
        <source>Type/Race</source>
        <translation>Typ/Volk</translation>
    </message>
</context>
<context>
    <name>PlayersListModel</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>Gesundheit</translation>
    </message>
    <message>
        <source>Conditions and Effects</source>
        <translation>Zustände und Effekte</translation>
    </message>
</context>
<context>
    <name>PlayersWindow</name>
    <message>
        <source>Your Turn!</source>
        <translation>Du bist dran!</translation>
    </message>
    <message>
        <source>Last Kills</source>
        <translation>Letzte Siege</translation>
    </message>
    <message>
        <source>Ticker</source>
        <translation>Ticker</translation>
    </message>
    <message>
        <source>Skelmarch Player&apos;s Display</source>
        <translation>Skelmarch Spieleranzeige</translation>
    </message>
    <message>
        <source>Hide Damage and Heals</source>
        <translation>Schaden und Heilung ausblenden</translation>
    </message>
    <message>
        <source>Show Damage and Heals</source>
        <translation>Schaden und Heilung zeigen</translation>
    </message>
    <message>
        <source>Fix Font Size</source>
        <translation>Schriftgröße festhalten</translation>
    </message>
    <message>
        <source>Scale Font Size</source>
        <translation>Schriftgröße anpassen</translation>
    </message>
</context>
<context>
    <name>PowerDialog</name>
    <message>
        <source>Apply Conditions and Effects</source>
        <translation>Zustände und Effekte anwenden</translation>
    </message>
    <message>
        <source>Classic C&amp;&amp;E Dialog</source>
        <translation>Klassischer Z&amp;&amp;E-Dialog</translation>
    </message>
    <message>
        <source>Click to switch to the classic Conditions and Effects dialog</source>
        <translation>Klicken, um zum klassischen Dialog für Zustände und Effekte zu wechseln</translation>
    </message>
    <message>
        <source>Attacker/Origin</source>
        <translation>Angreifer/Urheber</translation>
    </message>
    <message>
        <source>Powers</source>
        <translation>Kräfte</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Aktionen</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>Änderungen speichern</translation>
    </message>
    <message>
        <source>Save changes to the power or action without applying effects to the target(s)</source>
        <translation>Änderungen an der Kraft oder Aktion speichern, ohne Effekte auf die Ziele anzuwenden</translation>
    </message>
    <message>
        <source>Use Action Point</source>
        <translation>Aktionspunkt einsetzen</translation>
    </message>
    <message>
        <source>GO</source>
        <translation>LOS</translation>
    </message>
    <message>
        <source>Go to the next field that requires input %1 / %2</source>
        <translation>Zum nächsten Feld, das eine Eingabe braucht %1 / %2</translation>
    </message>
    <message>
        <source>Power Trackable</source>
        <translation>Kraft verfolgbar</translation>
    </message>
    <message>
        <source>Click to make the power trackable (can also be changed by editing the power header)</source>
        <translation>Klicken, um die Kraft verfolgbar zu machen (lässt sich auch im Kopf der Kraft ändern)</translation>
    </message>
    <message>
        <source>Non-trackable</source>
        <translation>Nicht verfolgbar</translation>
    </message>
    <message>
        <source>Click if this power has no trackable effects, e.g. movement only</source>
        <translation>Klicken, wenn diese Kraft keine verfolgbaren Effekte hat, z. B. nur Bewegung</translation>
    </message>
    <message>
        <source>Check if %1 uses an Action Point </source>
        <translation>Ankreuzen, wenn %1 einen Aktionspunkt ausgibt, </translation>
    </message>
    <message>
        <source>Check if an Action Point is required </source>
        <translation>Ankreuzen, wenn ein Aktionspunkt nötig ist, </translation>
    </message>
    <message>
        <source>to perform this action</source>
        <translation>um diese Aktion auszuführen</translation>
    </message>
    <message>
        <source>when using this power</source>
        <translation>um diese Kraft einzusetzen</translation>
    </message>
    <message>
        <source>Click to use power/action and apply effects</source>
        <translation>Klicken, um die Kraft/Aktion einzusetzen und die Effekte anzuwenden</translation>
    </message>
    <message>
        <source>Add conditions and effects</source>
        <translation>Zustände und Effekte hinzufügen</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Neu beginnen</translation>
    </message>
    <message>
        <source>You&apos;re done, hit ENTER</source>
        <translation>Fertig, drücken Sie ENTER</translation>
    </message>
    <message>
        <source>Select targets of attack</source>
        <translation>Ziele des Angriffs wählen</translation>
    </message>
    <message>
        <source>Select creatures hit</source>
        <translation>Getroffene Kreaturen wählen</translation>
    </message>
    <message>
        <source>Select targets missed</source>
        <translation>Verfehlte Ziele wählen</translation>
    </message>
    <message>
        <source>Select creatures missed</source>
        <translation>Verfehlte Kreaturen wählen</translation>
    </message>
    <message>
        <source>Select effected creatures</source>
        <translation>Betroffene Kreaturen wählen</translation>
    </message>
    <message>
        <source>Enter hit damage/target</source>
        <translation>Trefferschaden je Ziel eingeben</translation>
    </message>
    <message>
        <source>Enter miss damage/target</source>
        <translation>Fehlschlagschaden je Ziel eingeben</translation>
    </message>
    <message>
        <source>Enter effect damage/target</source>
        <translation>Effektschaden je Ziel eingeben</translation>
    </message>
    <message>
        <source>Enter hit damage</source>
        <translation>Trefferschaden eingeben</translation>
    </message>
    <message>
        <source>Enter miss damage</source>
        <translation>Fehlschlagschaden eingeben</translation>
    </message>
    <message>
        <source>Enter effect damage</source>
        <translation>Effektschaden eingeben</translation>
    </message>
    <message>
        <source>Enter effect healing</source>
        <translation>Effektheilung eingeben</translation>
    </message>
    <message>
        <source>Enter healing amount</source>
        <translation>Heilungsbetrag eingeben</translation>
    </message>
</context>
<context>
    <name>PowerStep</name>
    <message>
        <source>Move effect up</source>
        <translation>Effekt nach oben verschieben</translation>
    </message>
    <message>
        <source>Move effect down</source>
        <translation>Effekt nach unten verschieben</translation>
    </message>
    <message>
        <source>Remove effect</source>
        <translation>Effekt entfernen</translation>
    </message>
</context>
<context>
    <name>PowerUsageChangedEvent</name>
    <message>
        <source>%1: Used %2</source>
        <translation>%1: %2 eingesetzt</translation>
    </message>
    <message>
        <source>%1: Unused %2</source>
        <translation>%1: %2 wieder verfügbar</translation>
    </message>
    <message>
        <source>%1: Reset Usage %2</source>
        <translation>%1: Einsätze von %2 zurückgesetzt</translation>
    </message>
    <message>
        <source>Recharge %1: %2 - %3</source>
        <translation>Aufladen %1: %2 - %3</translation>
    </message>
    <message>
        <source>Recharge %1: %2 + %3</source>
        <translation>Aufladen %1: %2 + %3</translation>
    </message>
</context>
<context>
    <name>PowerWidget</name>
    <message>
        <source>Set conditions and effects for both hit and miss results %1</source>
        <translation>Zustände und Effekte für Treffer und Fehlschlag festlegen %1</translation>
    </message>
    <message>
        <source>Hit</source>
        <translation>Treffer</translation>
    </message>
    <message>
        <source>Miss</source>
        <translation>Fehlschlag</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>Effekt</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Kraft</translation>
    </message>
    <message>
        <source>Add Healing</source>
        <translation>Heilung hinzufügen</translation>
    </message>
    <message>
        <source>Add Healing, Temporary Hit Points and use Healing Surges</source>
        <translation>Heilung und temporäre Trefferpunkte hinzufügen, Heilschübe verbrauchen</translation>
    </message>
    <message>
        <source>Add Damage</source>
        <translation>Schaden hinzufügen</translation>
    </message>
    <message>
        <source>Add Damage, roll damage dice (for monsters) and specify damage type</source>
        <translation>Schaden hinzufügen, Schadenswürfel werfen (für Monster) und Schadensart angeben</translation>
    </message>
    <message>
        <source>Add Condition</source>
        <translation>Zustand hinzufügen</translation>
    </message>
    <message>
        <source>Add standard Condition and/or specify custom condition text</source>
        <translation>Standardzustand hinzufügen und/oder eigenen Zustandstext angeben</translation>
    </message>
    <message>
        <source>Damage/Regeneration</source>
        <translation>Schaden/Regeneration</translation>
    </message>
    <message>
        <source>Add Ongoing Damage or Regeneration</source>
        <translation>Andauernden Schaden oder Regeneration hinzufügen</translation>
    </message>
    <message>
        <source>Bonus/Penalty</source>
        <translation>Bonus/Malus</translation>
    </message>
    <message>
        <source>Add Bonus or Penalty to hit, damage, defenses, etc.</source>
        <translation>Bonus oder Malus auf Angriff, Schaden, Verteidigungen usw. hinzufügen</translation>
    </message>
    <message>
        <source>Resist/Vulnerable</source>
        <translation>Resistenz/Anfällig</translation>
    </message>
    <message>
        <source>Add Resistance or Vulnerability to certain damage types</source>
        <translation>Resistenz oder Anfälligkeit gegen bestimmte Schadensarten hinzufügen</translation>
    </message>
    <message>
        <source>Use Resource</source>
        <translation>Ressource verbrauchen</translation>
    </message>
    <message>
        <source>Add the use of an Action Point or Second Wind</source>
        <translation>Verbrauch eines Aktionspunkts oder des Zweiten Atems hinzufügen</translation>
    </message>
    <message>
        <source>End Condition</source>
        <translation>Endbedingung</translation>
    </message>
    <message>
        <source>Add an End Condition for the effects listed above</source>
        <translation>Endbedingung für die obigen Effekte hinzufügen</translation>
    </message>
</context>
<context>
    <name>ReadyEvent</name>
    <message>
        <source>* Ready: %1 *</source>
        <translation>* Bereithalten: %1 *</translation>
    </message>
</context>
<context>
    <name>RegenerationEvent</name>
    <message>
        <source>Regeneration %1: </source>
        <translation>Regeneration %1: </translation>
    </message>
</context>
<context>
    <name>RemoveAtEndOfEncounterEvent</name>
    <message>
        <source>End of Encounter: Remove </source>
        <translation>Ende der Begegnung – entfernt: </translation>
    </message>
</context>
<context>
    <name>RemoveAtEndOfTurnEvent</name>
    <message>
        <source>End of Turn: Remove </source>
        <translation>Zugende – entfernt: </translation>
    </message>
</context>
<context>
    <name>RemoveAtStartOfTurnEvent</name>
    <message>
        <source>Start of Turn: Remove </source>
        <translation>Zugbeginn – entfernt: </translation>
    </message>
</context>
<context>
    <name>RemoveCreaturesEvent</name>
    <message>
        <source>Removed: %1</source>
        <translation>Entfernt: %1</translation>
    </message>
</context>
<context>
    <name>RemoveCurrentEvent</name>
    <message>
        <source>Removed Current: %1</source>
        <translation>Aktuelle Kreatur entfernt: %1</translation>
    </message>
</context>
<context>
    <name>RemoveOnGoingEvent</name>
    <message>
        <source>Remove </source>
        <translation>Entfernt: </translation>
    </message>
    <message>
        <source>Unknown Effect</source>
        <translation>Unbekannter Effekt</translation>
    </message>
</context>
<context>
    <name>RemoveOnSaveEvent</name>
    <message>
        <source>Saved: Remove </source>
        <translation>Rettungswurf gelungen – entfernt: </translation>
    </message>
</context>
<context>
    <name>RenameCreatureEvent</name>
    <message>
        <source>Rename %1 -&gt; %2</source>
        <translation>Umbenennen %1 -&gt; %2</translation>
    </message>
</context>
<context>
    <name>RenameDialog</name>
    <message>
        <source>Duplicate Monster Name</source>
        <translation>Monstername doppelt</translation>
    </message>
    <message>
        <source>You already have a monster called &lt;b&gt;%1&lt;/b&gt;. Please enter a new name for the Monster.</source>
        <translation>Es gibt bereits ein Monster namens &lt;b&gt;%1&lt;/b&gt;. Bitte geben Sie dem Monster einen neuen Namen.</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
</context>
<context>
    <name>ResistanceStep</name>
    <message>
        <source>&lt;b&gt;Type&lt;/b&gt;</source>
        <translation>&lt;b&gt;Art&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Resistance/Vulnerability</source>
        <translation>Resistenz/Anfälligkeit</translation>
    </message>
</context>
<context>
    <name>ResourceStep</name>
    <message>
        <source>Specify changes to Action Points</source>
        <translation>Änderungen der Aktionspunkte angeben</translation>
    </message>
    <message>
        <source>Use or regain a Second Wind</source>
        <translation>Zweiten Atem einsetzen oder zurückgewinnen</translation>
    </message>
    <message>
        <source>&lt;b&gt;Action Points&lt;/b&gt;</source>
        <translation>&lt;b&gt;Aktionspunkte&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Second Wind&lt;/b&gt;</source>
        <translation>&lt;b&gt;Zweiter Atem&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Use Resource</source>
        <translation>Ressource einsetzen</translation>
    </message>
    <message>
        <source>Reset to 1</source>
        <translation>Auf 1 zurücksetzen</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>%1 hinzufügen</translation>
    </message>
    <message>
        <source>Add 2</source>
        <translation>2 hinzufügen</translation>
    </message>
    <message>
        <source>Add 1 (Milestone)</source>
        <translation>1 hinzufügen (Meilenstein)</translation>
    </message>
    <message>
        <source>Use 1</source>
        <translation>1 einsetzen</translation>
    </message>
    <message>
        <source>Use 2</source>
        <translation>2 einsetzen</translation>
    </message>
    <message>
        <source>Use %1</source>
        <translation>%1 einsetzen</translation>
    </message>
    <message>
        <source>Lose All</source>
        <translation>Alle verlieren</translation>
    </message>
    <message>
        <source>Regain</source>
        <translation>Zurückgewinnen</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Einsetzen</translation>
    </message>
    <message>
        <source>Lose</source>
        <translation>Verlieren</translation>
    </message>
</context>
<context>
    <name>SavingThrowDialog</name>
    <message>
        <source>&lt;p&gt;If you or a player rolled the saving throw, then add the modifier and check the checkbox on successful save.</source>
        <translation>&lt;p&gt;Wenn du oder ein Spieler den Rettungswurf gewürfelt hat, addiere den Modifikator und kreuze bei Erfolg das Kästchen an.</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Note&lt;/b&gt;, the adjustments are complex. Modifiers other than %1 may apply.</source>
        <translation>&lt;p&gt;&lt;b&gt;Hinweis&lt;/b&gt;: Die Anpassungen sind verwickelt. Andere Modifikatoren als %1 können gelten.</translation>
    </message>
    <message>
        <source>Saving Throws for &lt;b&gt;%1&lt;/b&gt;:</source>
        <translation>Rettungswürfe für &lt;b&gt;%1&lt;/b&gt;:</translation>
    </message>
    <message>
        <source>Modifications</source>
        <translation>Modifikatoren</translation>
    </message>
    <message>
        <source>No adjustment</source>
        <translation>Keine Anpassung</translation>
    </message>
    <message>
        <source>Save against these conditions and effects</source>
        <translation>Rettungswurf gegen diese Zustände und Effekte</translation>
    </message>
    <message>
        <source>&lt;b&gt;Saved&lt;/b&gt;&lt;br&gt;</source>
        <translation>&lt;b&gt;Gerettet&lt;/b&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source> &lt;b&gt;Failed&lt;/b&gt;&lt;br&gt;</source>
        <translation> &lt;b&gt;Misslungen&lt;/b&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;d20&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;W20&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source> &lt;b&gt;Mods&lt;/b&gt; %1</source>
        <translation> &lt;b&gt;Mod.&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source> &lt;b&gt;&amp;gt;=&lt;/b&gt; 10</source>
        <translation> &lt;b&gt;&amp;gt;=&lt;/b&gt; 10</translation>
    </message>
    <message>
        <source> &lt;b&gt;&amp;lt;&lt;/b&gt; 10</source>
        <translation> &lt;b&gt;&amp;lt;&lt;/b&gt; 10</translation>
    </message>
    <message>
        <source>This is the default saving throw roll</source>
        <translation>Das ist der vorgeschlagene Rettungswurf</translation>
    </message>
    <message>
        <source>Check if saved (d20 + modifiers &gt;= 10)</source>
        <translation>Ankreuzen, wenn gerettet (W20 + Modifikatoren &gt;= 10)</translation>
    </message>
    <message>
        <source>Saving Throws</source>
        <translation>Rettungswürfe</translation>
    </message>
</context>
<context>
    <name>SecondWindEvent</name>
    <message>
        <source>Second Wind: </source>
        <translation>Zweiter Atem: </translation>
    </message>
</context>
<context>
    <name>SetAliasDialog</name>
    <message>
        <source>Enter an Alias</source>
        <translation>Alias eingeben</translation>
    </message>
    <message>
        <source>Enter an alias</source>
        <translation>Einen Alias eingeben</translation>
    </message>
    <message>
        <source>Enable alias</source>
        <translation>Alias verwenden</translation>
    </message>
    <message>
        <source>&lt;b&gt;Set Alias&lt;/b&gt; for %1:</source>
        <translation>&lt;b&gt;Alias setzen&lt;/b&gt; für %1:</translation>
    </message>
    <message>
        <source>Remove Alias</source>
        <translation>Alias entfernen</translation>
    </message>
    <message>
        <source>Set Alias</source>
        <translation>Alias setzen</translation>
    </message>
</context>
<context>
    <name>SetAliasEvent</name>
    <message>
        <source>%1: Remove Alias</source>
        <translation>%1: Alias entfernen</translation>
    </message>
    <message>
        <source>%1: Show Alias: %2</source>
        <translation>%1: Alias zeigen: %2</translation>
    </message>
    <message>
        <source>%1: Hide Alias</source>
        <translation>%1: Alias verbergen</translation>
    </message>
    <message>
        <source>%1: Hide Alias: %2</source>
        <translation>%1: Alias verbergen: %2</translation>
    </message>
</context>
<context>
    <name>SetEncounterEvent</name>
    <message>
        <source>Set Encounter: %1%2</source>
        <translation>Begegnung festlegen: %1%2</translation>
    </message>
    <message>
        <source> (Hidden)</source>
        <translation> (verborgen)</translation>
    </message>
</context>
<context>
    <name>SetPartyEvent</name>
    <message>
        <source>Set Party: %1%2</source>
        <translation>Gruppe festlegen: %1%2</translation>
    </message>
    <message>
        <source> (Hidden)</source>
        <translation> (verborgen)</translation>
    </message>
</context>
<context>
    <name>SetTempHPEvent</name>
    <message>
        <source>Gained Temporary HP %1: </source>
        <translation>Temporäre TP erhalten %1: </translation>
    </message>
</context>
<context>
    <name>SetVitalityEvent</name>
    <message>
        <source>Changed %1:</source>
        <translation>Geändert %1:</translation>
    </message>
    <message>
        <source> Init -;</source>
        <translation> Init -;</translation>
    </message>
    <message>
        <source> Init +%1;</source>
        <translation> Init +%1;</translation>
    </message>
    <message>
        <source> Max HP %1;</source>
        <translation> Max. TP %1;</translation>
    </message>
    <message>
        <source> Curr HP %1;</source>
        <translation> Akt. TP %1;</translation>
    </message>
    <message>
        <source> MAX HS %1;</source>
        <translation> Max. HS %1;</translation>
    </message>
    <message>
        <source> Curr HS %1;</source>
        <translation> Akt. HS %1;</translation>
    </message>
    <message>
        <source> HS Value %1;</source>
        <translation> HS-Wert %1;</translation>
    </message>
    <message>
        <source> Init AP %1;</source>
        <translation> Start-AP %1;</translation>
    </message>
    <message>
        <source> AP %1;</source>
        <translation> AP %1;</translation>
    </message>
</context>
<context>
    <name>ShortRestDialog</name>
    <message>
        <source>Grant &lt;b&gt;Action Point&lt;/b&gt; (Milestone)</source>
        <translation>&lt;b&gt;Aktionspunkt&lt;/b&gt; gewähren (Meilenstein)</translation>
    </message>
    <message>
        <source>Short Rest</source>
        <translation>Kurze Rast</translation>
    </message>
    <message>
        <source>&lt;b&gt;HS&lt;/b&gt;</source>
        <translation>&lt;b&gt;HS&lt;/b&gt;</translation>
    </message>
    <message>
        <source> x %1 + &lt;b&gt;HP&lt;/b&gt;</source>
        <translation> x %1 + &lt;b&gt;TP&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;HP&lt;/b&gt; %4/%5</source>
        <translation>&lt;b&gt;TP&lt;/b&gt; %4/%5</translation>
    </message>
    <message>
        <source>&lt;b&gt;HS&lt;/b&gt; %2/%3</source>
        <translation>&lt;b&gt;HS&lt;/b&gt; %2/%3</translation>
    </message>
    <message>
        <source>&lt;b&gt;AP&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;AP&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>Resting</source>
        <translation>Rastet</translation>
    </message>
</context>
<context>
    <name>ShortRestEvent</name>
    <message>
        <source>Short Rest: </source>
        <translation>Kurze Rast: </translation>
    </message>
</context>
<context>
    <name>ShowHideEvent</name>
    <message>
        <source>Hide %1</source>
        <translation>%1 verbergen</translation>
    </message>
    <message>
        <source>Show %1</source>
        <translation>%1 zeigen</translation>
    </message>
</context>
<context>
    <name>StabilizeEvent</name>
    <message>
        <source>Stabilized: </source>
        <translation>Stabilisiert: </translation>
    </message>
</context>
<context>
    <name>StartEncounterEvent</name>
    <message>
        <source>* Start Encounter: %1 *</source>
        <translation>* Begegnung beginnt: %1 *</translation>
    </message>
</context>
<context>
    <name>StopEncounterEvent</name>
    <message>
        <source>* Stop Encounter *</source>
        <translation>* Begegnung beendet *</translation>
    </message>
</context>
<context>
    <name>SustainDialog</name>
    <message>
        <source>&lt;b&gt;Sustainable Ongoing Effects and Condition:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Aufrechterhaltbare Effekte und Zustände:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Select the effects and conditions you wish to sustain.</source>
        <translation>Wähle die Effekte und Zustände, die aufrechterhalten werden sollen.</translation>
    </message>
    <message>
        <source>Check to sustain this effect</source>
        <translation>Ankreuzen, um diesen Effekt aufrechtzuerhalten</translation>
    </message>
    <message>
        <source>Sustain Effects</source>
        <translation>Effekte aufrechterhalten</translation>
    </message>
</context>
<context>
    <name>TargetPickerWidget</name>
    <message>
        <source>One</source>
        <translation>Eine</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Zwei</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Drei</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Vier</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Fünf</translation>
    </message>
    <message>
        <source>Any number of </source>
        <translation>Beliebig viele </translation>
    </message>
    <message>
        <source>Zero or one </source>
        <translation>Keine oder eine </translation>
    </message>
    <message>
        <source>Up to two </source>
        <translation>Bis zu zwei </translation>
    </message>
    <message>
        <source>Up to three </source>
        <translation>Bis zu drei </translation>
    </message>
    <message>
        <source>Up to four </source>
        <translation>Bis zu vier </translation>
    </message>
    <message>
        <source>Up to five </source>
        <translation>Bis zu fünf </translation>
    </message>
    <message>
        <source>Any number (at least %1) of </source>
        <translation>Beliebig viele (mindestens %1) </translation>
    </message>
    <message>
        <source>One </source>
        <translation>Eine </translation>
    </message>
    <message>
        <source>One or two </source>
        <translation>Eine oder zwei </translation>
    </message>
    <message>
        <source>%1 to three </source>
        <translation>%1 bis drei </translation>
    </message>
    <message>
        <source>%1 to four </source>
        <translation>%1 bis vier </translation>
    </message>
    <message>
        <source>%1 to five </source>
        <translation>%1 bis fünf </translation>
    </message>
    <message>
        <source> (or none)</source>
        <translation> (oder keine)</translation>
    </message>
    <message>
        <source>Creatures</source>
        <translation>Kreaturen</translation>
    </message>
    <message>
        <source>Creature</source>
        <translation>Kreatur</translation>
    </message>
    <message>
        <source>Enemies</source>
        <translation>feindliche Kreaturen</translation>
    </message>
    <message>
        <source>Enemy</source>
        <translation>feindliche Kreatur</translation>
    </message>
    <message>
        <source>Allies</source>
        <translation>verbündete Kreaturen</translation>
    </message>
    <message>
        <source>Ally</source>
        <translation>verbündete Kreatur</translation>
    </message>
    <message>
        <source>Allies (not Self)</source>
        <translation>verbündete Kreaturen (ohne sich selbst)</translation>
    </message>
    <message>
        <source>Ally (not Self)</source>
        <translation>verbündete Kreatur (ohne sich selbst)</translation>
    </message>
    <message>
        <source>Self and %1Allies</source>
        <translation>Selbst und %1verbündete Kreaturen</translation>
    </message>
    <message>
        <source>Self and %1Ally</source>
        <translation>Selbst und %1verbündete Kreatur</translation>
    </message>
    <message>
        <source>Self</source>
        <translation>Selbst</translation>
    </message>
    <message>
        <source>Current Creature</source>
        <translation>Aktuelle Kreatur</translation>
    </message>
    <message>
        <source>Targets</source>
        <translation>Ziele</translation>
    </message>
    <message>
        <source>No Attack</source>
        <translation>Kein Angriff</translation>
    </message>
    <message>
        <source>No Effect</source>
        <translation>Kein Effekt</translation>
    </message>
    <message>
        <source>Non-trackable Power</source>
        <translation>Nicht verfolgbare Kraft</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Add All</source>
        <translation>Alle hinzufügen</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Alle entfernen</translation>
    </message>
    <message>
        <source>Change the contents of the Miss pick list</source>
        <translation>Inhalt der Auswahlliste für Fehlschläge ändern</translation>
    </message>
    <message>
        <source>This is the list of all potential targets %1</source>
        <translation>Liste aller möglichen Ziele %1</translation>
    </message>
    <message>
        <source>This is the list of targets for the attack %1</source>
        <translation>Liste der Ziele des Angriffs %1</translation>
    </message>
    <message>
        <source>Add the selected creatures to the target list %1</source>
        <translation>Gewählte Kreaturen zur Zielliste hinzufügen %1</translation>
    </message>
    <message>
        <source>Remove the selected creatures from the target list %1</source>
        <translation>Gewählte Kreaturen aus der Zielliste entfernen %1</translation>
    </message>
    <message>
        <source>Add all to targets %1</source>
        <translation>Alle zu den Zielen hinzufügen %1</translation>
    </message>
    <message>
        <source>Remove all from targets %1</source>
        <translation>Alle aus den Zielen entfernen %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Selected Targets:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Gewählte Ziele:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Targets Hit:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Getroffene Ziele:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>These targets were hit %1</source>
        <translation>Diese Ziele wurden getroffen %1</translation>
    </message>
    <message>
        <source>This is the list of all creatures %1</source>
        <translation>Liste aller Kreaturen %1</translation>
    </message>
    <message>
        <source>These targets were missed %1</source>
        <translation>Diese Ziele wurden verfehlt %1</translation>
    </message>
    <message>
        <source>Add the selected creatures to the miss list %1</source>
        <translation>Gewählte Kreaturen zur Fehlschlagliste hinzufügen %1</translation>
    </message>
    <message>
        <source>Remove the selected creatures from the miss list %1</source>
        <translation>Gewählte Kreaturen aus der Fehlschlagliste entfernen %1</translation>
    </message>
    <message>
        <source>Add all to the miss list %1</source>
        <translation>Alle zur Fehlschlagliste hinzufügen %1</translation>
    </message>
    <message>
        <source>Remove all from miss list %1</source>
        <translation>Alle aus der Fehlschlagliste entfernen %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Targets Missed:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Verfehlte Ziele:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>This is the list of all potential effected creatures %1</source>
        <translation>Liste aller Kreaturen, die der Effekt erreichen kann %1</translation>
    </message>
    <message>
        <source>This is the list of effected creatures %1</source>
        <translation>Liste der vom Effekt erreichten Kreaturen %1</translation>
    </message>
    <message>
        <source>Add the selected creatures to the effected list %1</source>
        <translation>Gewählte Kreaturen zur Effektliste hinzufügen %1</translation>
    </message>
    <message>
        <source>Remove the selected creatures from the effected list %1</source>
        <translation>Gewählte Kreaturen aus der Effektliste entfernen %1</translation>
    </message>
    <message>
        <source>Add all to effected list %1</source>
        <translation>Alle zur Effektliste hinzufügen %1</translation>
    </message>
    <message>
        <source>Remove all from effected list %1</source>
        <translation>Alle aus der Effektliste entfernen %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Effected Creatures:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Erreichte Kreaturen:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;All Creatures:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Alle Kreaturen:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Select:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Wählen:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Select:&lt;/b&gt; &lt;u&gt;%1&lt;/u&gt;</source>
        <translation>&lt;b&gt;Wählen:&lt;/b&gt; &lt;u&gt;%1&lt;/u&gt;</translation>
    </message>
    <message>
        <source>Too few targets selected, use %1 to go to fields that need input</source>
        <translation>Zu wenige Ziele gewählt, mit %1 zu den Feldern, die eine Eingabe brauchen</translation>
    </message>
    <message>
        <source>Too few effected creatures, use %1 to go to fields that need input</source>
        <translation>Zu wenige erreichte Kreaturen, mit %1 zu den Feldern, die eine Eingabe brauchen</translation>
    </message>
    <message>
        <source>Too many targets selected, use %1 to go to fields that need input</source>
        <translation>Zu viele Ziele gewählt, mit %1 zu den Feldern, die eine Eingabe brauchen</translation>
    </message>
    <message>
        <source>Too many effected creatures, use %1 to go to fields that need input</source>
        <translation>Zu viele erreichte Kreaturen, mit %1 zu den Feldern, die eine Eingabe brauchen</translation>
    </message>
    <message>
        <source>Incorrect target creatures, use %1 to go to fields that need input</source>
        <translation>Falsche Zielkreaturen, mit %1 zu den Feldern, die eine Eingabe brauchen</translation>
    </message>
    <message>
        <source>Incorrect effected creatures, use %1 to go to fields that need input</source>
        <translation>Falsche erreichte Kreaturen, mit %1 zu den Feldern, die eine Eingabe brauchen</translation>
    </message>
    <message>
        <source>Select from Targets</source>
        <translation>Aus den Zielen wählen</translation>
    </message>
    <message>
        <source>Select from all potential Targets</source>
        <translation>Aus allen möglichen Zielen wählen</translation>
    </message>
    <message>
        <source>Select from all Creatures</source>
        <translation>Aus allen Kreaturen wählen</translation>
    </message>
</context>
<context>
    <name>TemplateEditor</name>
    <message>
        <source>Copy the text of a Stat Block from the D&amp;D Compendium, PDF, etc. and paste here</source>
        <translation>Den Text eines Werteblocks aus dem D&amp;D Compendium, einem PDF usw. kopieren und hier einfügen</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>%1 löschen</translation>
    </message>
    <message>
        <source>Do you really want to delete &lt;b&gt;%1&lt;/b&gt;?&lt;p&gt;This action can be undone by clicking &apos;Revert All&apos;. The file, &apos;%2&apos;, will only be deleted when you click &apos;Save All&apos;.</source>
        <translation>Wollen Sie &lt;b&gt;%1&lt;/b&gt; wirklich löschen?&lt;p&gt;Dies lässt sich mit &apos;Alles verwerfen&apos; rückgängig machen. Die Datei &apos;%2&apos; wird erst gelöscht, wenn Sie auf &apos;Alles speichern&apos; klicken.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Duplicate %1</source>
        <translation>%1 doppelt</translation>
    </message>
    <message>
        <source>You have just deleted a monster called &lt;b&gt;%1&lt;/b&gt;.&lt;p&gt;You must save the change before you can create another monster with the same name.</source>
        <translation>Sie haben gerade ein Monster namens &lt;b&gt;%1&lt;/b&gt; gelöscht.&lt;p&gt;Speichern Sie diese Änderung, bevor Sie ein neues Monster mit demselben Namen anlegen.</translation>
    </message>
    <message>
        <source>The name &lt;b&gt;%1&lt;/b&gt; could not be put into the stat block text in place of &lt;b&gt;%2&lt;/b&gt;.</source>
        <translation>Der Name &lt;b&gt;%1&lt;/b&gt; konnte im Werteblock-Text nicht an die Stelle von &lt;b&gt;%2&lt;/b&gt; gesetzt werden.</translation>
    </message>
    <message>
        <source>The text gives the monster no name.</source>
        <translation>Der Text gibt dem Monster keinen Namen.</translation>
    </message>
    <message>
        <source>The name &lt;b&gt;%1&lt;/b&gt; has %2 characters; a monster&apos;s name has at most %3.</source>
        <translation>Der Name &lt;b&gt;%1&lt;/b&gt; hat %2 Zeichen; der Name eines Monsters hat höchstens %3.</translation>
    </message>
    <message>
        <source>The name &lt;b&gt;%1&lt;/b&gt; holds a character that cannot be shown, such as a tab.</source>
        <translation>Der Name &lt;b&gt;%1&lt;/b&gt; enthält ein Zeichen, das sich nicht anzeigen lässt, etwa einen Tabulator.</translation>
    </message>
    <message>
        <source>Unusable Name</source>
        <translation>Name nicht verwendbar</translation>
    </message>
    <message>
        <source>%1&lt;p&gt;Nothing was made from the copied text.</source>
        <translation>%1&lt;p&gt;Aus dem kopierten Text wurde nichts angelegt.</translation>
    </message>
    <message>
        <source>%1 The text is taken once the name is mended.</source>
        <translation>%1 Der Text wird übernommen, sobald der Name berichtigt ist.</translation>
    </message>
    <message>
        <source>Another monster is called &lt;b&gt;%1&lt;/b&gt;. Type another name, or leave the text to choose one.</source>
        <translation>Ein anderes Monster heißt bereits &lt;b&gt;%1&lt;/b&gt;. Geben Sie einen anderen Namen ein, oder verlassen Sie den Text, um einen zu wählen.</translation>
    </message>
</context>
<context>
    <name>TemplateListModel</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>TickerWidget</name>
    <message>
        <source>Font Size +5</source>
        <translation>Schriftgröße +5</translation>
    </message>
    <message>
        <source>Font Size +1</source>
        <translation>Schriftgröße +1</translation>
    </message>
    <message>
        <source>Font Size -1</source>
        <translation>Schriftgröße -1</translation>
    </message>
    <message>
        <source>Font Size -5</source>
        <translation>Schriftgröße -5</translation>
    </message>
</context>
<context>
    <name>TotalDefenseEvent</name>
    <message>
        <source>Total Defense: </source>
        <translation>Volle Verteidigung: </translation>
    </message>
</context>
<context>
    <name>Translation</name>
    <message>
        <source>English (EN)</source>
        <translation>Englisch (EN)</translation>
    </message>
    <message>
        <source>French (FR)</source>
        <translation>Französisch (FR)</translation>
    </message>
    <message>
        <source>German (DE)</source>
        <translation>Deutsch (DE)</translation>
    </message>
    <message>
        <source>Spanish (ES)</source>
        <translation>Spanisch (ES)</translation>
    </message>
    <message>
        <source>Portuguese (PT)</source>
        <translation>Portugiesisch (PT)</translation>
    </message>
    <message>
        <source>Italian (IT)</source>
        <translation>Italienisch (IT)</translation>
    </message>
    <message>
        <source>Dutch (NL)</source>
        <translation>Niederländisch (NL)</translation>
    </message>
    <message>
        <source>Swedish (SV)</source>
        <translation>Schwedisch (SV)</translation>
    </message>
    <message>
        <source>Polish (PL)</source>
        <translation>Polnisch (PL)</translation>
    </message>
    <message>
        <source>Bulgarian (BG)</source>
        <translation>Bulgarisch (BG)</translation>
    </message>
    <message>
        <source>Danish (DA)</source>
        <translation>Dänisch (DA)</translation>
    </message>
    <message>
        <source>Russian (RU)</source>
        <translation>Russisch (RU)</translation>
    </message>
    <message>
        <source>Greek (EL)</source>
        <translation>Griechisch (EL)</translation>
    </message>
    <message>
        <source>Czech (CS)</source>
        <translation>Tschechisch (CS)</translation>
    </message>
    <message>
        <source>Chinese (ZH)</source>
        <translation>Chinesisch (ZH)</translation>
    </message>
    <message>
        <source>Hungarian (HU)</source>
        <translation>Ungarisch (HU)</translation>
    </message>
    <message>
        <source>Arabic (AR)</source>
        <translation>Arabisch (AR)</translation>
    </message>
    <message>
        <source>Korean (KO)</source>
        <translation>Koreanisch (KO)</translation>
    </message>
    <message>
        <source>Serbian (SR)</source>
        <translation>Serbisch (SR)</translation>
    </message>
    <message>
        <source>Unable to remove file: %1</source>
        <translation>Datei kann nicht entfernt werden: %1</translation>
    </message>
    <message>
        <source>Unable to rename file: %1</source>
        <translation>Datei kann nicht umbenannt werden: %1</translation>
    </message>
    <message>
        <source>Unable to copy file: %1</source>
        <translation>Datei kann nicht kopiert werden: %1</translation>
    </message>
    <message>
        <source>Unable to create file: %1</source>
        <translation>Datei kann nicht erstellt werden: %1</translation>
    </message>
    <message>
        <source>Unable to load translation file: %1</source>
        <translation>Übersetzungsdatei kann nicht geladen werden: %1</translation>
    </message>
    <message>
        <source>Executable is missing: %1</source>
        <translation>Programm fehlt: %1</translation>
    </message>
    <message>
        <source>Invalid language file name: &apos;%1&apos;. Please only use files downloaded from %2, and do not change the file name.</source>
        <translation>Ungültiger Name der Sprachdatei: &apos;%1&apos;. Bitte verwenden Sie nur Dateien, die Sie von %2 heruntergeladen haben, und ändern Sie den Dateinamen nicht.</translation>
    </message>
    <message>
        <source>Incorrect translation version (%1). Download the latest translation for Skelmarch version %2 (%3).</source>
        <translation>Falsche Übersetzungsversion (%1). Laden Sie die neueste Übersetzung für Skelmarch Version %2 (%3) herunter.</translation>
    </message>
    <message>
        <source>The language file &lt;b&gt;%1&lt;/b&gt; could not be compiled: the compiler was still at work after %2 seconds, so it was stopped.</source>
        <translation>Die Sprachdatei &lt;b&gt;%1&lt;/b&gt; konnte nicht kompiliert werden: Der Compiler arbeitete nach %2 Sekunden noch und wurde daher beendet.</translation>
    </message>
</context>
<context>
    <name>TurnDialog</name>
    <message>
        <source>by %1</source>
        <translation>durch %1</translation>
    </message>
    <message>
        <source>using %1</source>
        <translation>mit %1</translation>
    </message>
</context>
<context>
    <name>UseActionPointEvent</name>
    <message>
        <source>Lose all Action Points: %1</source>
        <translation>Alle Aktionspunkte verlieren: %1</translation>
    </message>
    <message>
        <source>Reset Action Points to 1: %2</source>
        <translation>Aktionspunkte auf 1 zurücksetzen: %2</translation>
    </message>
    <message>
        <source>Use %1 Action Points: %2</source>
        <translation>%1 Aktionspunkte einsetzen: %2</translation>
    </message>
    <message>
        <source>Use Action Point: %1</source>
        <translation>Aktionspunkt einsetzen: %1</translation>
    </message>
    <message>
        <source>Add Action Point: %1</source>
        <translation>Aktionspunkt hinzufügen: %1</translation>
    </message>
    <message>
        <source>Add %1 Action Points: %2</source>
        <translation>%1 Aktionspunkte hinzufügen: %2</translation>
    </message>
</context>
<context>
    <name>UseSecondWindEvent</name>
    <message>
        <source>Use Second Wind: %1</source>
        <translation>Zweiten Atem einsetzen: %1</translation>
    </message>
    <message>
        <source>Gain Second Wind: %1</source>
        <translation>Zweiten Atem zurückgewinnen: %1</translation>
    </message>
</context>
</TS>
