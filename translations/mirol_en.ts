<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>CSVDataExporter</name>
    <message>
        <location filename="../src/impexp/CSVDataExporter.cpp" line="177"/>
        <source>Interner Fehler</source>
        <translation>Internal error</translation>
    </message>
    <message>
        <location filename="../src/impexp/CSVDataExporter.cpp" line="178"/>
        <source>Erwartete Spalte nicht vorhanden: %1</source>
        <translation>Expected column missing: %1</translation>
    </message>
    <message>
        <location filename="../src/impexp/CSVDataExporter.cpp" line="286"/>
        <source>Kann Datei nicht oeffnen</source>
        <translation>Cannot open file</translation>
    </message>
    <message>
        <location filename="../src/impexp/CSVDataExporter.cpp" line="287"/>
        <source>Die Datei %1 kann leider nicht geoeffnet bzw. angelegt werden.</source>
        <translation>The file %1 could not be opened or created.</translation>
    </message>
</context>
<context>
    <name>DataExporter</name>
    <message>
        <location filename="../src/impexp/DataExporter.cpp" line="37"/>
        <location filename="../src/impexp/DataExporter.cpp" line="50"/>
        <source>Kann Datei nicht oeffnen</source>
        <translation>Cannot open file</translation>
    </message>
    <message>
        <location filename="../src/impexp/DataExporter.cpp" line="38"/>
        <location filename="../src/impexp/DataExporter.cpp" line="51"/>
        <source>Die Datei %1 kann leider nicht geoeffnet bzw. angelegt werden.</source>
        <translation>The file %1 could not be opened or created.</translation>
    </message>
    <message>
        <location filename="../src/impexp/DataExporter.cpp" line="74"/>
        <source>Datenmodell-Information fehlerhaft</source>
        <translation>Faulty data model information</translation>
    </message>
    <message>
        <location filename="../src/impexp/DataExporter.cpp" line="77"/>
        <source>Die Datenmodell-Informationen (Version etc.) konnten nicht sauber geladen werden. 

Bitte kontaktieren Sie den Administrator.</source>
        <translation>The data model information (version etc.) could not be loaded properly. 

Please contact the administrator.</translation>
    </message>
    <message>
        <location filename="../src/impexp/DataExporter.cpp" line="81"/>
        <source>Die Datenmodellversion fehlt auf der Datenbank. Bitte kontaktieren Sie den Administrator.</source>
        <translation>The data model version is missing in the database. Please contact the administrator.</translation>
    </message>
    <message>
        <location filename="../src/impexp/DataExporter.cpp" line="85"/>
        <source>Die Generatorversion fehlt auf der Datenbank. Bitte kontaktieren Sie den Administrator.</source>
        <translation>The generator version is missing in the database. Please contact the administrator.</translation>
    </message>
</context>
<context>
    <name>ImpExpSchema</name>
    <message>
        <location filename="../src/impexp/ImpExpSchema.cpp" line="137"/>
        <source>Die Entitaet ist nicht bekannt.</source>
        <translation>Unknown entity.</translation>
    </message>
    <message>
        <location filename="../src/impexp/ImpExpSchema.cpp" line="138"/>
        <source>Eine Entitaet (Tabelle) namens %1 gibt es im Datenmodell nicht.</source>
        <translation>The data model has no entity (table) named %1.</translation>
    </message>
    <message>
        <location filename="../src/impexp/ImpExpSchema.cpp" line="141"/>
        <source>Fehlerhafte Verweiskette</source>
        <translation>Faulty chain of references</translation>
    </message>
    <message>
        <location filename="../src/impexp/ImpExpSchema.cpp" line="154"/>
        <source>Attribut nicht vorhanden</source>
        <translation>Attribute missing</translation>
    </message>
    <message>
        <location filename="../src/impexp/ImpExpSchema.cpp" line="155"/>
        <source>In der Tabelle %1 gibt es kein Attribut namens %2.Bitte pruefen Sie Ihre Spaltenueberschriften in der Schemazeile.</source>
        <translation>The table %1 has no attribute named %2. Please check the column headers of the schema line.</translation>
    </message>
    <message>
        <location filename="../src/impexp/ImpExpSchema.cpp" line="160"/>
        <source>Eine Spaltenueberschrift der Form a.b.c kennzeichnet eine Kette von Verweisen auf andere Tabelle, um das Ziel eines Verweises eindeutig bestimmen zu koennen. Nur das letzte Glied einer solchen Kette darf ein Attribut bezeichnen, das keinen Verweis darstellt.  Diese Regel wurde hier verletzt.Bitte ueberpruefen Sie das Glied %1 in der Schemazeile zur Tabelle %2.</source>
        <translation>A column header of the form a.b.c names a chain of references to other tables, so that the target of a reference can be determined unambiguously. Only the last link of such a chain may name an attribute that is no reference.  This rule was broken here. Please check the link %1 in the schema line of the table %2.</translation>
    </message>
    <message>
        <location filename="../src/impexp/ImpExpSchema.cpp" line="168"/>
        <source>Eine Spaltenueberschrift der Form a.b.c kennzeichnet eine Kette von Verweisen auf andere Tabelle, um das Ziel eines Verweises eindeutig bestimmen zu koennen. Das letzte Glied einer solchen Kette muss ein Attribut bezeichnen, das keinen Verweis darstellt.  Diese Regel wurde hier verletzt.Bitte ueberpruefen Sie das Glied %1 in der Schemazeile zur Tabelle %2.</source>
        <translation>A column header of the form a.b.c names a chain of references to other tables, so that the target of a reference can be determined unambiguously. The last link of such a chain must name an attribute that is no reference.  This rule was broken here. Please check the link %1 in the schema line of the table %2.</translation>
    </message>
    <message>
        <location filename="../src/impexp/ImpExpSchema.cpp" line="194"/>
        <source>Interner Fehler</source>
        <translation>Internal error</translation>
    </message>
    <message>
        <location filename="../src/impexp/ImpExpSchema.cpp" line="195"/>
        <source>FK-Attribute %1 without Entity</source>
        <translation>FK-Attribute %1 without Entity</translation>
    </message>
    <message>
        <location filename="../src/impexp/ImpExpSchema.cpp" line="202"/>
        <source>Attribut doppelt angegeben</source>
        <translation>Attribute given twice</translation>
    </message>
    <message>
        <location filename="../src/impexp/ImpExpSchema.cpp" line="203"/>
        <source>In der Schemazeile zur Tabelle %1 gibt es einen doppelten Eintrag.  Bitte ueberpruefen Sie diese Zeile.</source>
        <translation>The schema line of the table %1 holds an entry twice.  Please check this line.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../src/controllers/BildDatenControllerSave.cpp" line="15"/>
        <source>Binaerdaten zu gross</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/controllers/BildDatenControllerSave.cpp" line="16"/>
        <source>Sie versuchen gerade, Binaerdaten der Groesse %1 Byte auf die Datenbank zu schreiben. Die Einstellung max_allowed_packet im Abschnitt [mysqld] der mysql-Konfigurationsdatei erlaubt aber nur maximal %2 Byte. 
 Die Konfigurationsdatei heisst my.ini oder my.cnf und befindet sich im MySQL-Installationsverzeichnis, beispielsweise unter C:\Programme\MySQL Server 51.  Sind beide Dateien vorhanden, so ist my.cnf relevant.  Ist keine vorhanden, legen Sie ggf. die Datei my.cnf an.Bitte passen Sie die Einstellung an, oder kontaktieren Sie den Administrator.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/controllers/ControllerSupport.cpp" line="225"/>
        <source>Datensatz nicht mehr vorhanden</source>
        <translation>Record no longer exists</translation>
    </message>
    <message>
        <location filename="../src/controllers/ControllerSupport.cpp" line="226"/>
        <source>Der Datensatz vom Typ %1 mit der ID %2 ist nicht mehr auf der Datenbank vorhanden.</source>
        <translation>The record of type %1 with the ID %2 no longer exists in the database.</translation>
    </message>
    <message>
        <location filename="../src/controllers/ControllerSupport.cpp" line="235"/>
        <source>Fehlende Berechtigungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/controllers/ControllerSupport.cpp" line="236"/>
        <source>Objekte vom Typ %1 konnten wegen fehlender Berechtigungen nicht gelesen werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/controllers/ControllerSupport.cpp" line="242"/>
        <source>Keine Berechtigung.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/controllers/ControllerSupport.cpp" line="243"/>
        <source>Sie haben keine Berechtigung, dieses Objekt vom Typ %1 auf die Datenbank zu schreiben.  Bitte pruefen Sie Ihre Berechtigungen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/persistence/AttributePathController.cpp" line="24"/>
        <source>Illegaler Attributpfad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/persistence/AttributePathController.cpp" line="25"/>
        <source>Dies ist ein interner Fehler.  Illegaler Attributpfad %1 im AttributePathController.  Bitte kontaktieren Sie ihren Administrator.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/persistence/BerechtigungsPruefer.cpp" line="113"/>
        <source>Fehlerhaftes Berechtigungsobjekt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/persistence/BerechtigungsPruefer.cpp" line="114"/>
        <source>Interner Fehler: Es wurde versucht, ein Berechtigungsobjekt ohne Verein zu laden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/impexp/ArchiveUnpacking.cpp" line="23"/>
        <source>Datei nicht schreibbar</source>
        <translation>File not writable</translation>
    </message>
    <message>
        <location filename="../src/impexp/ArchiveUnpacking.cpp" line="24"/>
        <source>Kann die Datei %1 nicht zum Schreiben oeffnen.</source>
        <translation>Cannot open the file %1 for writing.</translation>
    </message>
    <message>
        <location filename="../src/impexp/ArchiveUnpacking.cpp" line="54"/>
        <source>Falsches Dateiformat</source>
        <translation>Wrong file format</translation>
    </message>
    <message>
        <location filename="../src/impexp/ArchiveUnpacking.cpp" line="55"/>
        <source>Es koennen nur csv-Dateien mit der Endung .csv sowie ZIP-Dateien mit der Endung .zip importiert werden.  Die Datei %1 hat somit keine unterstuetzte Endung.</source>
        <translation>Only csv files ending in .csv and ZIP files ending in .zip can be imported.  The file %1 has no supported ending.</translation>
    </message>
    <message>
        <location filename="../src/impexp/ArchiveUnpacking.cpp" line="63"/>
        <location filename="../src/impexp/ArchiveWriting.cpp" line="28"/>
        <location filename="../src/impexp/ExportTable.cpp" line="189"/>
        <location filename="../src/persistence/CodeManager.cpp" line="114"/>
        <location filename="../src/persistence/DatabaseContext.cpp" line="102"/>
        <location filename="../src/statement/TransactionGuard.cpp" line="62"/>
        <location filename="../src/statement/TransactionGuard.cpp" line="78"/>
        <source>Interner Fehler</source>
        <translation>Internal error</translation>
    </message>
    <message>
        <location filename="../src/impexp/ArchiveUnpacking.cpp" line="64"/>
        <source>Der Import aus dem Archivformat %1 wird nicht unterstuetzt.</source>
        <translation>Importing from the archive format %1 is not supported.</translation>
    </message>
    <message>
        <location filename="../src/impexp/ArchiveUnpacking.cpp" line="136"/>
        <source>Mehrere csv-Dateien</source>
        <translation>Several csv files</translation>
    </message>
    <message>
        <location filename="../src/impexp/ArchiveUnpacking.cpp" line="137"/>
        <source>Das zu importierende Archiv enthaelt mehrere csv-Dateien. Das ist nicht erlaubt.</source>
        <translation>The archive to import holds several csv files. That is not allowed.</translation>
    </message>
    <message>
        <location filename="../src/impexp/ArchiveUnpacking.cpp" line="142"/>
        <source>Keine csv-Datei gefunden</source>
        <translation>No csv file found</translation>
    </message>
    <message>
        <location filename="../src/impexp/ArchiveUnpacking.cpp" line="143"/>
        <source>Das zu importierende Archiv enthaelt anscheinend keine csv-Datei.</source>
        <translation>The archive to import seems to hold no csv file.</translation>
    </message>
    <message>
        <location filename="../src/persistence/CodeManager.cpp" line="115"/>
        <source>Der Code %1 der Codeliste %2 fehlt in der Datenbank.  Bitte kontaktieren Sie ihren Administrator.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/persistence/DatabaseContext.cpp" line="103"/>
        <source>Die Datenbanktabelle, die Informationen ueber das Datenmodell bereitstellt hat hat einen fehlerhaften Inhalt.  Bitte kontaktieren Sie ihren Administrator.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/persistence/DatabaseContext.cpp" line="112"/>
        <source>Falsches Datenmodell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/persistence/DatabaseContext.cpp" line="113"/>
        <source>Die vorliegende Programmversion benoetigt ein Datenmodell der Version %1, das auf der Datenbank vorliegende Datenmodell hat aber Version %2. Verwenden Sie eine veraltete Programmversion? 

Bitte kontaktieren Sie noetigenfalls Ihren Administrator.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/statement/MySQLSettingController.cpp" line="25"/>
        <location filename="../src/statement/PersistenceException.cpp" line="23"/>
        <source>Interner Datenbankfehler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/statement/MySQLSettingController.cpp" line="26"/>
        <source>Bei der Abfrage der MySQL-Einstellung %1 wurden %2 Werte zurückgegeben.  Erwartet wurde genau einer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/statement/PersistenceException.cpp" line="24"/>
        <source>Es ist ein interner Datenbankfehler aufgetreten: 

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/statement/PersistenceException.cpp" line="25"/>
        <source>

Bitte kontaktieren Sie den Administrator.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/impexp/ArchiveFiles.cpp" line="25"/>
        <source>Konnte temporaeres Verzeichnis nicht schreiben</source>
        <translation>Could not write the temporary directory</translation>
    </message>
    <message>
        <location filename="../src/impexp/ArchiveFiles.cpp" line="26"/>
        <source>Der Versuch, im Verzeichnis %1 ein temporaeres Verzeichnis %2 anzulegen und darauf zuzugreifen ist gescheitert. 

Daher konnte die gewuenschte Aktion nicht ausgefuehrt werden.</source>
        <translation>Creating and entering a temporary directory %2 in the directory %1 failed. 

The requested action could therefore not be carried out.</translation>
    </message>
    <message>
        <location filename="../src/impexp/ArchiveFiles.cpp" line="38"/>
        <source>Konnte nicht auf Verzeichnis zugreifen.</source>
        <translation>Could not access the directory.</translation>
    </message>
    <message>
        <location filename="../src/impexp/ArchiveFiles.cpp" line="39"/>
        <source>Der Versuch auf das Basisverzeichnis von %1 zuzugreifen ist gescheitert. 

Daher konnte die gewuenschte Aktion nicht ausgefuehrt werden.</source>
        <translation>Accessing the base directory of %1 failed. 

The requested action could therefore not be carried out.</translation>
    </message>
    <message>
        <location filename="../src/impexp/ArchiveFiles.cpp" line="85"/>
        <source>Loeschen der temporaeren Dateien fehlgeschlagen.</source>
        <translation>Deleting the temporary files failed.</translation>
    </message>
    <message>
        <location filename="../src/impexp/ArchiveFiles.cpp" line="86"/>
        <source>Waehrend des Exports wurde das temporaere Verzeichnis %1 angelegt. Das Loeschen desselben ist fehlgeschlagen.</source>
        <translation>The temporary directory %1 was created during the export. Deleting it failed.</translation>
    </message>
    <message>
        <location filename="../src/impexp/ArchiveFiles.cpp" line="115"/>
        <source>Fehler beim Exportieren in die Datei %1: 

</source>
        <translation>Error while exporting into the file %1: 

</translation>
    </message>
    <message>
        <location filename="../src/impexp/ArchiveFiles.cpp" line="116"/>
        <source>

Daher konnten die Daten NICHT exportiert werden.Bitte beheben Sie den Fehler und versuchen Sie es nochmals.</source>
        <translation>

The data could therefore NOT be exported. Please correct the error and try again.</translation>
    </message>
    <message>
        <location filename="../src/impexp/ArchiveFiles.cpp" line="129"/>
        <source>Dateiformat nicht unterstuetzt</source>
        <translation>File format not supported</translation>
    </message>
    <message>
        <location filename="../src/impexp/ArchiveFiles.cpp" line="130"/>
        <source>Es kann nur in die Dateiformate csv und zip exportiert werden.  Bitte waehlen Sie eine Datei aus, die entweder die Endung .csv oder die Endung .zip hat.</source>
        <translation>Exports can only be written as csv or zip files.  Please choose a file ending either in .csv or in .zip.</translation>
    </message>
    <message>
        <location filename="../src/impexp/ArchiveWriting.cpp" line="29"/>
        <source>Der Export in das Archivformat %1 wird nicht unterstuetzt.</source>
        <translation>Exporting into the archive format %1 is not supported.</translation>
    </message>
    <message>
        <location filename="../src/impexp/ArchiveWriting.cpp" line="34"/>
        <source>Fehler beim Ueberschreiben</source>
        <translation>Error while overwriting</translation>
    </message>
    <message>
        <location filename="../src/impexp/ArchiveWriting.cpp" line="35"/>
        <source>Das bereits existierende Archiv %1 konnte nicht ueberschrieben werden.</source>
        <translation>The existing archive %1 could not be overwritten.</translation>
    </message>
    <message>
        <location filename="../src/impexp/ArchiveWriting.cpp" line="40"/>
        <source>Kann Datei nicht öffnen.</source>
        <translation>Cannot open file.</translation>
    </message>
    <message>
        <location filename="../src/impexp/ArchiveWriting.cpp" line="41"/>
        <source>Die temporäre Datei %1 konnte leider nicht geöffnet werden.</source>
        <translation>The temporary file %1 could not be opened.</translation>
    </message>
    <message>
        <location filename="../src/impexp/ArchiveWriting.cpp" line="108"/>
        <location filename="../src/impexp/ArchiveWriting.cpp" line="124"/>
        <location filename="../src/impexp/ArchiveWriting.cpp" line="187"/>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <location filename="../src/impexp/ArchiveWriting.cpp" line="109"/>
        <source>Beim Umgang mit dem Archiv ist folgender Fehler aufgetreten: %1

 Der Rueckgabewert war %2, der Fehlercode %3.</source>
        <translation>The following error occurred while handling the archive: %1

 The return value was %2, the error code %3.</translation>
    </message>
    <message>
        <location filename="../src/impexp/ArchiveWriting.cpp" line="125"/>
        <location filename="../src/impexp/ArchiveWriting.cpp" line="188"/>
        <source>Beim Umgang mit dem Archiv ist folgender Fehler aufgetreten: %1

 Der Fehlercode war %2.</source>
        <translation>The following error occurred while handling the archive: %1

 The error code was %2.</translation>
    </message>
    <message>
        <location filename="../src/impexp/ExportTable.cpp" line="190"/>
        <source>Spalte %1 beim internen Spaltentausch nicht gefunden.</source>
        <translation>Column %1 not found when replacing columns internally.</translation>
    </message>
    <message>
        <location filename="../src/statement/TransactionGuard.cpp" line="63"/>
        <source>Ein Teil der Aenderungen ist fehlgeschlagen, daher wurde keine davon gespeichert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/statement/TransactionGuard.cpp" line="79"/>
        <source>Eine Anweisung zur Benutzerverwaltung kann nicht innerhalb einer Transaktion ausgefuehrt werden, da der Server sie sofort festschreibt.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
