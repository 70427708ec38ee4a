<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>ActionFactory</name>
    <message>
        <source>Daten &amp;importieren</source>
        <translation>&amp;Import data</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <comment>Tastenkombination importieren</comment>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>&amp;Verein</source>
        <translation>&amp;Club</translation>
    </message>
    <message>
        <source>&amp;Mitglieder des Vereins</source>
        <translation>Club &amp;members</translation>
    </message>
    <message>
        <source>Vereinshierarchie</source>
        <translation>Club hierarchy</translation>
    </message>
    <message>
        <source>Mitglieder der Vereins&amp;hierarchie</source>
        <translation>Members of the club &amp;hierarchy</translation>
    </message>
    <message>
        <source>Funktionstraeger</source>
        <translation>Office holders</translation>
    </message>
    <message>
        <source>Alle &amp;fachlichen Daten</source>
        <translation>All &amp;business data</translation>
    </message>
    <message>
        <source>Alle &amp;technische Daten</source>
        <translation>All &amp;technical data</translation>
    </message>
    <message>
        <source>Datenberechtigungen</source>
        <translation>Data permissions</translation>
    </message>
    <message>
        <source>&amp;Alle Daten</source>
        <translation>&amp;All data</translation>
    </message>
    <message>
        <source>&amp;Neu Anmelden</source>
        <translation>&amp;Log in again</translation>
    </message>
    <message>
        <source>&amp;Beenden</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <comment>Tastenkombination Programm beenden</comment>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>&amp;Mitgliederverwaltung</source>
        <translation>&amp;Member administration</translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <comment>Tastenkombination oeffnen Mitgliederverwaltung</comment>
        <translation>Ctrl+M</translation>
    </message>
    <message>
        <source>Oeffnet die Mitgliederverwaltung</source>
        <translation>Opens the member administration</translation>
    </message>
    <message>
        <source>A&amp;nlegen</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>Legt einen neuen Verein an</source>
        <translation>Creates a new club</translation>
    </message>
    <message>
        <source>Aus&amp;waehlen</source>
        <translation>&amp;Select</translation>
    </message>
    <message>
        <source>Waehlt einen Verein aus und holt ihn in den Kontext</source>
        <translation>Selects a club and makes it the current club</translation>
    </message>
    <message>
        <source>&amp;Ansehen</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>Oeffnet die Daten eines Vereins zum nur lesenden Betrachten</source>
        <translation>Opens the data of a club for viewing only</translation>
    </message>
    <message>
        <source>&amp;Bearbeiten</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>Oeffnet die Daten eines Vereins zum Aendern</source>
        <translation>Opens the data of a club for editing</translation>
    </message>
    <message>
        <source>&amp;Loeschen</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Loescht einen Verein</source>
        <translation>Deletes a club</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <comment>Tastenkombination neuer Wettbewerb</comment>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Oeffnet einen neuen Wettbewerb</source>
        <translation>Opens a new competition</translation>
    </message>
    <message>
        <source>&amp;Oeffnen</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <comment>Tastenkombination oeffnen Wettbewerb</comment>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Oeffnet einen Wettbewerb</source>
        <translation>Opens a competition</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <comment>Tastenkombination loeschen Wettbewerb</comment>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>Loescht einen Wettbewerb</source>
        <translation>Deletes a competition</translation>
    </message>
    <message>
        <source>Eigene &amp;Datenberechtigungen Ansehen</source>
        <translation>View own &amp;data permissions</translation>
    </message>
    <message>
        <source>Eigene Berechtigungen ansehen</source>
        <translation>View own permissions</translation>
    </message>
    <message>
        <source>&amp;Passwort Aendern</source>
        <translation>Change &amp;password</translation>
    </message>
    <message>
        <source>Passwort Aendern</source>
        <translation>Change password</translation>
    </message>
    <message>
        <source>&amp;Benutzerverwaltung</source>
        <translation>&amp;User administration</translation>
    </message>
    <message>
        <source>Oeffnet die Benutzerverwaltung.</source>
        <translation>Opens the user administration.</translation>
    </message>
    <message>
        <source>&amp;Datenberechtigungen ein/ausschalten</source>
        <translation>Switch &amp;data permissions on/off</translation>
    </message>
    <message>
        <source>Aktiviert bzw. deaktiviert die Berechtigungen.</source>
        <translation>Activates or deactivates the permissions.</translation>
    </message>
    <message>
        <source>Log-&amp;Einstellungen verwalten</source>
        <translation>Manage log &amp;settings</translation>
    </message>
    <message>
        <source>Hier kann verwaltet werden, was und wieviel an Log-Ausgabe geschrieben wird.</source>
        <translation>Manages what and how much log output is written.</translation>
    </message>
    <message>
        <source>&amp;Log-Meldungen ansehen</source>
        <translation>View &amp;log messages</translation>
    </message>
    <message>
        <source>Log-Meldungen ansehen</source>
        <translation>View log messages</translation>
    </message>
    <message>
        <source>&amp;Sessions ansehen</source>
        <translation>View s&amp;essions</translation>
    </message>
    <message>
        <source>Sessions ansehen</source>
        <translation>View sessions</translation>
    </message>
    <message>
        <source>&amp;Ueber</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>Informationen zur Programmversion</source>
        <translation>Information about the program version</translation>
    </message>
</context>
<context>
    <name>BenutzerAttributeWidgetFactory</name>
    <message>
        <source>Benutzername</source>
        <translation>User name</translation>
    </message>
    <message>
        <source>Passwort</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Verbindungs-URL zur Datenbank</source>
        <translation>Database connection URL</translation>
    </message>
    <message>
        <source>Passwort (Wiederholung)</source>
        <translation>Password (repeat)</translation>
    </message>
    <message>
        <source>Name der Mirol-Datenbank</source>
        <translation>Name of the Mirol database</translation>
    </message>
    <message>
        <source>Anmerkungen: Die Verbindungs-URL lautet immer %1, wenn es sich um eine Verbindung auf den eigenen Rechner handelt. Den Namen der Mirol-Datenbank koennen Sie bei der Voreinstellung belassen, ausser Sie wissen einen Grund warum Sie dies nicht wollen.</source>
        <translation>Notes: The connection URL is always %1 for a connection to your own computer. You can keep the default name of the Mirol database unless you know a reason not to.</translation>
    </message>
</context>
<context>
    <name>BenutzerBearbeitenDialog</name>
    <message>
        <source>Neuen Benutzer anlegen</source>
        <translation>Create new user</translation>
    </message>
    <message>
        <source>Informationen zum Benutzer</source>
        <translation>User information</translation>
    </message>
    <message>
        <source>Passwort Aendern</source>
        <translation>Change password</translation>
    </message>
    <message>
        <source>Benutzer bearbeiten</source>
        <translation>Edit user</translation>
    </message>
    <message>
        <source>Anmeldeberechtigt für GUI</source>
        <translation>May log in to the GUI</translation>
    </message>
    <message>
        <source>Anmeldeberechtigt für Web</source>
        <translation>May log in to the web</translation>
    </message>
    <message>
        <source>&amp;Mitglied waehlen</source>
        <translation>Choose &amp;member</translation>
    </message>
    <message>
        <source>Mitglied &amp;entfernen</source>
        <translation>R&amp;emove member</translation>
    </message>
    <message>
        <source>Mitgliedsnummer</source>
        <translation>Member number</translation>
    </message>
    <message>
        <source>Vorname</source>
        <translation>First name</translation>
    </message>
    <message>
        <source>Nachname</source>
        <translation>Last name</translation>
    </message>
    <message>
        <source>Neuen Benutzer &amp;speichern</source>
        <translation>&amp;Save new user</translation>
    </message>
    <message>
        <source>Aenderungen &amp;speichern</source>
        <translation>&amp;Save changes</translation>
    </message>
    <message>
        <source>S&amp;chliessen</source>
        <translation>C&amp;lose</translation>
    </message>
    <message>
        <source>Abbre&amp;chen</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Kein Benutzername angegeben</source>
        <translation>No user name given</translation>
    </message>
    <message>
        <source>Das Feld Benutzername wurde nicht ausgefuellt.  Es wird aber benoetigt.</source>
        <translation>The field user name was not filled in.  It is required, though.</translation>
    </message>
    <message>
        <source>Benutzername zu lang</source>
        <translation>User name too long</translation>
    </message>
    <message>
        <source>Der Benutzername darf hoechstens 12 Zeichen lang sein.</source>
        <translation>The user name may be at most 12 characters long.</translation>
    </message>
    <message>
        <source>Passworteingaben stimmen nicht ueberein.</source>
        <translation>Passwords do not match.</translation>
    </message>
    <message>
        <source>Die beiden Eingaben des Passworts stimmen nicht ueberein. </source>
        <translation>The two entries of the password do not match. </translation>
    </message>
    <message>
        <source>Passworteingaben leer</source>
        <translation>Passwords empty</translation>
    </message>
    <message>
        <source>Benutzer können nicht ohne Passwort angelegt werden.</source>
        <translation>Users cannot be created without a password.</translation>
    </message>
    <message>
        <source>Bitte geben Sie das neue Passwort in beide Felder ein.</source>
        <translation>Please enter the new password into both fields.</translation>
    </message>
    <message>
        <source>Benutzername schon vergeben</source>
        <translation>User name already taken</translation>
    </message>
    <message>
        <source>Es gibt schon einen Benutzer mit dem angegebenen Namen.  Bitte waehlen Sie einen anderen Benutzernamen.</source>
        <translation>There already is a user with this name.  Please choose another user name.</translation>
    </message>
</context>
<context>
    <name>BenutzerListe</name>
    <message>
        <source>Benutzername</source>
        <translation>User name</translation>
    </message>
    <message>
        <source>GUI</source>
        <translation>GUI</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Web</translation>
    </message>
    <message>
        <source>Mitgliedsnummer</source>
        <translation>Member number</translation>
    </message>
    <message>
        <source>Vorname</source>
        <translation>First name</translation>
    </message>
    <message>
        <source>Nachname</source>
        <translation>Last name</translation>
    </message>
</context>
<context>
    <name>BenutzerSucheDialog</name>
    <message>
        <source>Benutzer suchen</source>
        <translation>Search users</translation>
    </message>
    <message>
        <source>Gefundene Benutzer, bitte einen davon auswaehlen</source>
        <translation>Users found, please choose one of them</translation>
    </message>
    <message>
        <source>Benutzer auswaehlen</source>
        <translation>Choose user</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>BenutzerSucheWidget</name>
    <message>
        <source>Anmeldeberechtigt für GUI-Anwendung</source>
        <translation>May log in to the GUI application</translation>
    </message>
    <message>
        <source>Egal?</source>
        <translation>Any?</translation>
    </message>
    <message>
        <source>Mitgliedsnummer</source>
        <translation>Member number</translation>
    </message>
    <message>
        <source>Anmeldeberechtigt für Webschnittstelle</source>
        <translation>May log in to the web interface</translation>
    </message>
    <message>
        <source>Vorname</source>
        <translation>First name</translation>
    </message>
    <message>
        <source>Nachname</source>
        <translation>Last name</translation>
    </message>
    <message>
        <source>&amp;Suchen</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <source>Suchfelder &amp;zuruecksetzen</source>
        <translation>&amp;Reset search fields</translation>
    </message>
</context>
<context>
    <name>BenutzerVerwaltung</name>
    <message>
        <source>Benutzer suchen</source>
        <translation>Search users</translation>
    </message>
    <message>
        <source>Moeglicherweise durch Neu, Bearbeiten oder Loeschen veraendertes Suchergebnis</source>
        <translation>Search result, possibly changed by New, Edit or Delete</translation>
    </message>
    <message>
        <source>&amp;Neu</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>&amp;Bearbeiten</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Passwort zuruecksetzen</source>
        <translation>Reset &amp;password</translation>
    </message>
    <message>
        <source>Loesch&amp;en</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>&amp;Datenberechtigungen bearbeiten</source>
        <translation>Edit data &amp;permissions</translation>
    </message>
    <message>
        <source>S&amp;chliessen</source>
        <translation>C&amp;lose</translation>
    </message>
    <message>
        <source>Benutzerverwaltung</source>
        <translation>User administration</translation>
    </message>
    <message>
        <source>Root darf nicht geloescht werden</source>
        <translation>Root must not be deleted</translation>
    </message>
    <message>
        <source>Der root-Benutzer kann nicht geloescht werden.</source>
        <translation>The root user cannot be deleted.</translation>
    </message>
    <message>
        <source>Benutzer wirklich loeschen?</source>
        <translation>Really delete user?</translation>
    </message>
    <message>
        <source>Wollen Sie den Benutzer %1 wirklich loeschen?

 Falls Sie mit Ja antworten, kann er nicht mehr wiederhergestellt werden. Dies gilt auch für eventuell vorhandene Berechtigungen.</source>
        <translation>Do you really want to delete the user %1?

 If you answer Yes, the user cannot be restored. This also holds for any permissions the user has.</translation>
    </message>
    <message>
        <source>Root darf nicht zurueckgesetzt werden</source>
        <translation>Root must not be reset</translation>
    </message>
    <message>
        <source>Das Passwort des root-Benutzers kann hier nicht zurueckgesetzt werden.</source>
        <translation>The password of the root user cannot be reset here.</translation>
    </message>
    <message>
        <source>Passwort wirklich zuruecksetzen?</source>
        <translation>Really reset password?</translation>
    </message>
    <message>
        <source>Wollen Sie das Passwort des Benutzers %1 wirklich zuruecksetzen?</source>
        <translation>Do you really want to reset the password of the user %1?</translation>
    </message>
    <message>
        <source>Passwort erfolgreich zurueckgesetzt</source>
        <translation>Password reset</translation>
    </message>
    <message>
        <source>Das Passwort des Benutzers %1 wurde auf %2 gesetzt.

Es sollte baldmoeglichst geaendert werden.</source>
        <translation>The password of the user %1 was set to %2.

It should be changed as soon as possible.</translation>
    </message>
</context>
<context>
    <name>BerechtigungsModusDialog</name>
    <message>
        <source>Interner Fehler</source>
        <translation>Internal error</translation>
    </message>
    <message>
        <source>Die Einstellung %1 ist mehrfach vorhanden.  Bitte kontaktieren Sie den Administrator.</source>
        <translation>The setting %1 exists more than once.  Please contact the administrator.</translation>
    </message>
    <message>
        <source>Berechtigungen ein- oder ausschalten</source>
        <translation>Switch permissions on or off</translation>
    </message>
    <message>
        <source>Aenderungen &amp;speichern</source>
        <translation>&amp;Save changes</translation>
    </message>
    <message>
        <source>Abbre&amp;chen</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>BildAnzeigeWidget</name>
    <message>
        <source>Kein Bild vorhanden</source>
        <translation>No picture available</translation>
    </message>
</context>
<context>
    <name>BildBearbeitenDialog</name>
    <message>
        <source>Bild hinzufuegen</source>
        <translation>Add picture</translation>
    </message>
    <message>
        <source>Bild ansehen</source>
        <translation>View picture</translation>
    </message>
    <message>
        <source>Bild bearbeiten</source>
        <translation>Edit picture</translation>
    </message>
    <message>
        <source>&amp;Einreicher auswaehlen</source>
        <translation>Choose &amp;submitter</translation>
    </message>
    <message>
        <source>S&amp;parte auswaehlen</source>
        <translation>Choose ca&amp;tegory</translation>
    </message>
    <message>
        <source>Rotieren gege&amp;n
 den Uhrzeigersinn</source>
        <translation>Rotate cou&amp;nter-
 clockwise</translation>
    </message>
    <message>
        <source>&amp;Bild
 waehlen</source>
        <translation>&amp;Choose
 picture</translation>
    </message>
    <message>
        <source>Rotieren i&amp;m
 Uhrzeigersinn</source>
        <translation>Rotate clock&amp;wise</translation>
    </message>
    <message>
        <source>Bild
 ent&amp;fernen</source>
        <translation>Re&amp;move
 picture</translation>
    </message>
    <message>
        <source>Bild Speichern</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source>Speichern
 &amp;ohne Schliessen</source>
        <translation>Save &amp;without
 closing</translation>
    </message>
    <message>
        <source>&amp;Speichern
 und Schliessen</source>
        <translation>&amp;Save
 and close</translation>
    </message>
    <message>
        <source>S&amp;chliessen</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Mitgliedsnr.</source>
        <translation>Member no.</translation>
    </message>
    <message>
        <source>Datei auswaehlen, in die das Bild gespeichert werden soll</source>
        <translation>Choose the file to save the picture to</translation>
    </message>
    <message>
        <source>JPG-Dateien (*.jpg)</source>
        <translation>JPG files (*.jpg)</translation>
    </message>
    <message>
        <source>Bild nicht gespeichert</source>
        <translation>Picture not saved</translation>
    </message>
    <message>
        <source>Das Bild konnte nicht in die Datei %1 geschrieben werden.</source>
        <translation>The picture could not be written to the file %1.</translation>
    </message>
    <message>
        <source>Bilddatei auswaehlen</source>
        <translation>Choose picture file</translation>
    </message>
    <message>
        <source>Keine jpg-Datei</source>
        <translation>No jpg file</translation>
    </message>
    <message>
        <source>Es sind nur Dateien mit der Endung jpg erlaubt.</source>
        <translation>Only files ending in jpg are allowed.</translation>
    </message>
    <message>
        <source>Kann Datei nicht oeffnen</source>
        <translation>Cannot open file</translation>
    </message>
    <message>
        <source>Die ausgewaehlte Bilddatei konnte leider nicht geoeffnet werden. Bitte pruefen Sie, ob Sie ausreichende Berechtigungen dafuer haben.</source>
        <translation>Unfortunately the chosen picture file could not be opened. Please check whether you have sufficient permissions for it.</translation>
    </message>
    <message>
        <source>Dateiname nicht erlaubt</source>
        <translation>File name not allowed</translation>
    </message>
    <message>
        <source>Die Dateinamen von Bilddateien dürfen nur die Zeichen A-Z, a-z, 0-9 sowie Umlaute, Punkte, Plus- und Minuszeichen, Leerzeichen, das Rautenzeichen sowie Unterstriche enthalten.</source>
        <translation>The names of picture files may only contain the characters A-Z, a-z, 0-9 as well as umlauts, full stops, plus and minus signs, blanks, the hash sign and underscores.</translation>
    </message>
    <message>
        <source>Fehler beim Lesen der Datei</source>
        <translation>Error reading the file</translation>
    </message>
    <message>
        <source>Die Bilddatei ist entweder leer oder konnte aus einem anderen Grund nicht gelesen werden.</source>
        <translation>The picture file is either empty or could not be read for another reason.</translation>
    </message>
    <message>
        <source>Die Datei enthaelt kein lesbares jpg-Bild.</source>
        <translation>The file holds no readable jpg picture.</translation>
    </message>
    <message>
        <source>Formatgroesse zu gross</source>
        <translation>Format too large</translation>
    </message>
    <message>
        <source>Das Bild ist mit %1x%2 Pixel groesser als die maximal erlaubte Formatgroesse von %3x%4 Pixel.</source>
        <translation>At %1x%2 pixels the picture is larger than the largest allowed format of %3x%4 pixels.</translation>
    </message>
    <message>
        <source>Dateigroesse zu gross</source>
        <translation>File too large</translation>
    </message>
    <message>
        <source>Die Bilddatei ist mit %1 Kilobyte groesser als die maximal erlaubte Dateigroesse von %2 Kilobyte.</source>
        <translation>At %1 kilobytes the picture file is larger than the largest allowed file size of %2 kilobytes.</translation>
    </message>
    <message>
        <source>Kein Einreicher ausgewaehlt</source>
        <translation>No submitter chosen</translation>
    </message>
    <message>
        <source>Bitte waehlen Sie einen Einreicher fuer das Bild aus.</source>
        <translation>Please choose a submitter for the picture.</translation>
    </message>
    <message>
        <source>Keine Sparte ausgewaehlt</source>
        <translation>No category chosen</translation>
    </message>
    <message>
        <source>Bitte waehlen Sie eine Sparte fuer das Bild aus.</source>
        <translation>Please choose a category for the picture.</translation>
    </message>
    <message>
        <source>Falsches Zeichen in Bildnummer</source>
        <translation>Wrong character in picture number</translation>
    </message>
    <message>
        <source>Die wettbewerbslokale Nummer darf kein Minus-Zeichen enthalten.</source>
        <translation>The number within the competition must not contain a minus sign.</translation>
    </message>
    <message>
        <source>Keine Bildnummer vorhanden</source>
        <translation>No picture number</translation>
    </message>
    <message>
        <source>Es wurde keine Bildnummer angegeben.

Die Bildnummer setzt sich zusammen aus der Mitgliedsnummer des Einreichers, sowie einer zusaetzlichen Nummer die ueber alle Bilder des Einreichers eindeutig sein muss.  

 Bitte waehlen Sie eine Nummer, die fuer diesen Einreicher noch nicht vergeben wurde.</source>
        <translation>No picture number was given.

The picture number is made of the submitter&apos;s member number and an additional number that must be unique over all pictures of the submitter.  

 Please choose a number not yet taken for this submitter.</translation>
    </message>
    <message>
        <source>Bildnummer doppelt vergeben</source>
        <translation>Picture number already taken</translation>
    </message>
    <message>
        <source>Die Bildnummer setzt sich zusammen aus der Mitgliedsnummer des Einreichers, sowie einer zusaetzlichen Nummer die ueber alle Bilder des Einreichers eindeutig sein muss.  

 Die angegebene Bildnummer wurde bereits vergeben.  Bitte waehlen Sie eine andere.</source>
        <translation>The picture number is made of the submitter&apos;s member number and an additional number that must be unique over all pictures of the submitter.  

 The picture number given is already taken.  Please choose another one.</translation>
    </message>
    <message>
        <source>Bilddaten nicht vollstaendig</source>
        <translation>Picture data incomplete</translation>
    </message>
    <message>
        <source>Bitte fuellen Sie zunaechst die Bilddaten (insbesondere den Teilnehmer und die Sparte) vollstaendig aus.</source>
        <translation>Please first fill in the picture data completely (in particular the participant and the category).</translation>
    </message>
    <message>
        <source>Interner Fehler</source>
        <translation>Internal error</translation>
    </message>
    <message>
        <source>Es wurde kein Erster Durchgang zu diesem Bild gefunden.  Diesen sollte es aber bereits geben.

Dies ist ein interner Fehler.  Bitte kontaktieren Sie den Administrator.</source>
        <translation>No first round was found for this picture.  It should exist already, though.

This is an internal error.  Please contact the administrator.</translation>
    </message>
    <message>
        <source>Wertung schon begonnen</source>
        <translation>Judging already begun</translation>
    </message>
    <message>
        <source>Die Wertung zu diesem Bild hat schon begonnen oder ist schon abgeschlossen.  Daher kann das Bild nicht angelegt werden.</source>
        <translation>The judging of this picture has already begun or is already finished.  The picture can therefore not be added.</translation>
    </message>
    <message>
        <source>Keinen Teilnehmer ausgewaehlt</source>
        <translation>No participant chosen</translation>
    </message>
    <message>
        <source>Nur Wettbewerbsteilnehmer koennen ein Bild fuer einen Wettbewerb einreichen. Bitte nehmen Sie die gewuenschte Person zunaechst als Teilnehmer in den Wettbewerb auf. Danach koennen Sie die Zuordnung des Einreichers wiederholen.</source>
        <translation>Only participants of a competition can submit a picture to it. Please first add the person as a participant of the competition. Then choose the submitter again.</translation>
    </message>
</context>
<context>
    <name>BildListe</name>
    <message>
        <source>Vorname</source>
        <translation>First name</translation>
    </message>
    <message>
        <source>Nachname</source>
        <translation>Last name</translation>
    </message>
    <message>
        <source>Mitgliedsnr.</source>
        <translation>Member no.</translation>
    </message>
    <message>
        <source>Verein</source>
        <translation>Club</translation>
    </message>
    <message>
        <source>Sparte</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>Bewertung</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Themenbereich</source>
        <translation>Subject</translation>
    </message>
    <message>
        <source>Titel</source>
        <translation>Title</translation>
    </message>
</context>
<context>
    <name>BildWidgetFactory</name>
    <message>
        <source>Wettbewerb</source>
        <translation>Competition</translation>
    </message>
    <message>
        <source>Eingereicht von</source>
        <translation>Submitted by</translation>
    </message>
    <message>
        <source>Sparte</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>Titel</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Themenbereich</source>
        <translation>Subject</translation>
    </message>
    <message>
        <source>Nummer im Wettbewerb</source>
        <translation>Number in competition</translation>
    </message>
    <message>
        <source>Globale Nummer</source>
        <translation>Global number</translation>
    </message>
</context>
<context>
    <name>BilderSucheWidget</name>
    <message>
        <source>&amp;Suchen</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <source>Suche &amp;zuruecksetzen</source>
        <translation>&amp;Reset search</translation>
    </message>
</context>
<context>
    <name>BilderWertungsDialog</name>
    <message>
        <source>Wertungen</source>
        <translation>Scores</translation>
    </message>
    <message>
        <source>Bilddetails &amp;ansehen</source>
        <translation>View picture &amp;details</translation>
    </message>
    <message>
        <source>&amp;Vollbild ansehen</source>
        <translation>View &amp;full screen</translation>
    </message>
    <message>
        <source>&amp;Einzelwertungen ansehen</source>
        <translation>View &amp;single scores</translation>
    </message>
    <message>
        <source>S&amp;chliessen</source>
        <translation>&amp;Close</translation>
    </message>
</context>
<context>
    <name>CSVDataExporter</name>
    <message>
        <source>Interner Fehler</source>
        <translation>Internal error</translation>
    </message>
    <message>
        <source>Erwartete Spalte nicht vorhanden: %1</source>
        <translation>Expected column missing: %1</translation>
    </message>
    <message>
        <source>Kann Datei nicht oeffnen</source>
        <translation>Cannot open file</translation>
    </message>
    <message>
        <source>Die Datei %1 kann leider nicht geoeffnet bzw. angelegt werden.</source>
        <translation>The file %1 could not be opened or created.</translation>
    </message>
</context>
<context>
    <name>CSVDataImporter</name>
    <message>
        <source>Fehlerhafte Anfuehrungszeichen in Zeile %1</source>
        <translation>Faulty quotation marks in line %1</translation>
    </message>
    <message>
        <source>Beim Einlesen der Zeile %1 der CSV-Datei: Es ist eine ungerade Zahl an Anfuehrungszeichen vorhanden.Alles innerhalb eines Paares von Anfuehrungszeichen wird als ein Wort angesehen, daher ist diese Zeile fehlerhaft.</source>
        <translation>While reading line %1 of the CSV file: it holds an odd number of quotation marks.Everything between a pair of quotation marks counts as one word, so this line is faulty.</translation>
    </message>
    <message>
        <source>%1 Datensaetze gelesen</source>
        <translation>%1 records read</translation>
    </message>
    <message>
        <source>Zeile %1 der CSV-Datei ist zu kurz</source>
        <translation>Line %1 of the CSV file is too short</translation>
    </message>
    <message>
        <source>Das erste Wort jeder Zeile der CSV-Datei muss angeben, ob es sich um Schema-Information (%1) oder um Daten (%2) handelt. Das zweite muss den Entitaetsnamen angeben, die restlichen Woerter enthalten Attributnamen bzw. Daten.  Zeile %3 enthaelt weniger als zwei Woerter.</source>
        <translation>The first word of every line of the CSV file must tell whether it holds schema information (%1) or data (%2). The second must name the entity, the remaining words hold attribute names or data.  Line %3 holds fewer than two words.</translation>
    </message>
    <message>
        <source>Zeile %1 der CSV-Datei ist weder Schema- noch Datenzeile</source>
        <translation>Line %1 of the CSV file is neither a schema line nor a data line</translation>
    </message>
    <message>
        <source>Das erste Wort jeder Zeile der CSV-Datei muss die Art der in der Zeile gespeicherten Information angeben. Erlaubt sind Schema, Daten, DatenmodellVersion, GeneratorVersion und GeschriebenAm. Das erste Wort von Zeile %1 ist aber keines dieser Schluesselwoerter!</source>
        <translation>The first word of every line of the CSV file must tell the kind of information the line holds. Allowed are Schema, Daten, DatenmodellVersion, GeneratorVersion and GeschriebenAm. The first word of line %1 is none of these keywords!</translation>
    </message>
    <message>
        <source>Beginne mit dem Lesen der Daten</source>
        <translation>Starting to read the data</translation>
    </message>
    <message>
        <source>Beginne mit dem Vorverarbeiten der Daten</source>
        <translation>Starting to preprocess the data</translation>
    </message>
    <message>
        <source>CSV-Datei enthaelt mehrfache Schemainformation zur Entitaet %1</source>
        <translation>CSV file holds schema information for entity %1 more than once</translation>
    </message>
    <message>
        <source>Die Schemainformation zur Entitaet %1 ist mehrfach vorhanden, u.a. in Zeile %2.  Sie darf nur genau einmal vorkommen.</source>
        <translation>The schema information for entity %1 is present more than once, among others in line %2.  It may occur exactly once.</translation>
    </message>
    <message>
        <source>Leeres Datenwort in Schemabeschreibung</source>
        <translation>Empty word in schema description</translation>
    </message>
    <message>
        <source>Die Schemabeschreibung zur Tabelle %1 enthaelt an Position %2 ein leeres Datenwort.  Dies ist nicht erlaubt.</source>
        <translation>The schema description of table %1 holds an empty word at position %2.  This is not allowed.</translation>
    </message>
    <message>
        <source>Fehlende Schemainformation</source>
        <translation>Missing schema information</translation>
    </message>
    <message>
        <source>Zur Tabelle %1 ist keine Schemainformation vorhanden. Bitte ergaenzen Sie eine Schema-Zeile fuer diese Tabelle.</source>
        <translation>There is no schema information for table %1. Please add a schema line for this table.</translation>
    </message>
    <message>
        <source>Import in abstrakte Entitaet nicht moeglich.</source>
        <translation>Import into an abstract entity is not possible.</translation>
    </message>
    <message>
        <source>Die in den zu importierenden Daten angegebene Tabelle %1 existiert nicht im Datenmodell.  Wohl aber existiert eine abstrakte Entitaet gleichen Namens.  Diese dient aber nur der programminternen Organisation und hat keine Entsprechung auf der Datenbank.</source>
        <translation>The table %1 named in the data to import does not exist in the data model.  An abstract entity of that name does exist.  It only serves the program&apos;s internal organisation and has no counterpart in the database.</translation>
    </message>
    <message>
        <source>Datenzeile zu kurz</source>
        <translation>Data line too short</translation>
    </message>
    <message>
        <source>Die Datenzeile %1 zur Tabelle %2 ist zu kurz.  Sie muss Datenworte zu allen Eintraegen in der dazugehoerigen Schemazeile enthalten.  Die Schemazeile enthaelt %3 Datenworte, die Datenzeile aber %4 Datenworte. 

Falls die Importdatei von Hand erstellt wurde, korrigieren Sie bitte Schema- oder Datenzeile.  Falls sie automatisch erzeugt wurde, kontaktieren Sie bitte den Administrator.</source>
        <translation>The data line %1 of table %2 is too short.  It must hold data words for all entries of its schema line.  The schema line holds %3 words, the data line %4 words. 

If the import file was written by hand, please correct the schema or data line.  If it was generated, please contact the administrator.</translation>
    </message>
    <message>
        <source>Datenwort ohne Entsprechung im Schema</source>
        <translation>Data word without counterpart in the schema</translation>
    </message>
    <message>
        <source>In der Datenzeile %1 zur Tabelle %2 steht an Position %3 ein Datenwort, das keine Entsprechung in der Schemazeile zur Tabelle %2 hat. 

Falls die Importdatei von Hand erstellt wurde, korrigieren Sie bitte Schema- oder Datenzeile.  Falls sie automatisch erzeugt wurde, kontaktieren Sie bitte den Administrator.</source>
        <translation>The data line %1 of table %2 holds a word at position %3 that has no counterpart in the schema line of table %2. 

If the import file was written by hand, please correct the schema or data line.  If it was generated, please contact the administrator.</translation>
    </message>
    <message>
        <source>Doppelte Zeile</source>
        <translation>Duplicate line</translation>
    </message>
    <message>
        <source>Es darf in der CSV-Datei nur genau eine Zeile geben, die mit dem Schluesselwort %1 beginnt.</source>
        <translation>The CSV file may hold exactly one line beginning with the keyword %1.</translation>
    </message>
    <message>
        <source>Datei nicht lesbar</source>
        <translation>File not readable</translation>
    </message>
    <message>
        <source>Kann die Datei %1 nicht oeffnen.</source>
        <translation>Cannot open the file %1.</translation>
    </message>
    <message>
        <source>Falsche Zeilenlaenge</source>
        <translation>Wrong line length</translation>
    </message>
    <message>
        <source>Die Zeile, die mit dem Schluesselwort %1 beginnt muss inklusive des Schluesselworts genau zwei Datenworte haben.  Sie hat aber %2 Datenworte.</source>
        <translation>The line beginning with the keyword %1 must have exactly two words, the keyword included.  It has %2 words.</translation>
    </message>
    <message>
        <source>Ungueltiger Zeitstempel</source>
        <translation>Invalid time stamp</translation>
    </message>
    <message>
        <source>Der Zeitstempel %1 ist nicht gueltig.  Zeitstempel in csv-Dateien muessen das Format dd.MM.yyyy hh:mm:ss haben.</source>
        <translation>The time stamp %1 is not valid.  Time stamps in CSV files must have the format dd.MM.yyyy hh:mm:ss.</translation>
    </message>
    <message>
        <source>Datei nicht im Format UTF-8</source>
        <translation>File not in UTF-8 format</translation>
    </message>
    <message>
        <source>Die Datei ist nicht im Format UTF-8 gespeichert: Zeile %1 enthaelt Zeichen, die in UTF-8 nicht gueltig sind.  Bitte speichern Sie die Datei im Format UTF-8 (in einer Tabellenkalkulation: &quot;CSV UTF-8&quot;) und importieren Sie sie dann nochmals.</source>
        <translation>The file is not saved in UTF-8 format: line %1 holds characters that are not valid in UTF-8.  Please save the file in UTF-8 format (in a spreadsheet: &quot;CSV UTF-8&quot;) and import it again.</translation>
    </message>
    <message>
        <source>Fehlerhafte Verweiskette</source>
        <translation>Faulty chain of references</translation>
    </message>
    <message>
        <source>In Zeile %2, der Schemazeile zur Tabelle %3, ist die Spaltenueberschrift an Position %1 eine Kette von %4 Gliedern.  Erlaubt sind hoechstens %5 Glieder: keine Spalte des Datenmodells ist laenger.  Bitte ueberpruefen Sie diese Zeile.</source>
        <translation>In line %2, the schema line of table %3, the column heading at position %1 is a chain of %4 links.  At most %5 links are allowed: no column of the data model is longer.  Please check this line.</translation>
    </message>
</context>
<context>
    <name>DataExporter</name>
    <message>
        <source>Kann Datei nicht oeffnen</source>
        <translation>Cannot open file</translation>
    </message>
    <message>
        <source>Die Datei %1 kann leider nicht geoeffnet bzw. angelegt werden.</source>
        <translation>The file %1 could not be opened or created.</translation>
    </message>
    <message>
        <source>Datenmodell-Information fehlerhaft</source>
        <translation>Faulty data model information</translation>
    </message>
    <message>
        <source>Die Datenmodell-Informationen (Version etc.) konnten nicht sauber geladen werden. 

Bitte kontaktieren Sie den Administrator.</source>
        <translation>The data model information (version etc.) could not be loaded properly. 

Please contact the administrator.</translation>
    </message>
    <message>
        <source>Die Datenmodellversion fehlt auf der Datenbank. Bitte kontaktieren Sie den Administrator.</source>
        <translation>The data model version is missing in the database. Please contact the administrator.</translation>
    </message>
    <message>
        <source>Die Generatorversion fehlt auf der Datenbank. Bitte kontaktieren Sie den Administrator.</source>
        <translation>The generator version is missing in the database. Please contact the administrator.</translation>
    </message>
    <message>
        <source>Interner Fehler</source>
        <translation>Internal error</translation>
    </message>
    <message>
        <source>Die Klasse %1 gehoert zu keiner Tabelle des Datenmodells.</source>
        <translation>The class %1 belongs to no table of the data model.</translation>
    </message>
</context>
<context>
    <name>DataImporter</name>
    <message>
        <source>Datei nicht lesbar</source>
        <translation>File not readable</translation>
    </message>
    <message>
        <source>Kann die Datei %1 nicht oeffnen.</source>
        <translation>Cannot open the file %1.</translation>
    </message>
    <message>
        <source>Import begonnen</source>
        <translation>Import started</translation>
    </message>
    <message>
        <source>Daten aus Datei geladen</source>
        <translation>Data loaded from the file</translation>
    </message>
    <message>
        <source>Daten geschrieben, beginne mit Nachbearbeitungen</source>
        <translation>Data written, starting the post-processing</translation>
    </message>
    <message>
        <source>Import erfolgreich beendet</source>
        <translation>Import finished successfully</translation>
    </message>
    <message>
        <source>Pruefung auf korrekte Syntax der Basistypen erfolgreich abgeschlossen.</source>
        <translation>Check of the basic types&apos; syntax completed successfully.</translation>
    </message>
    <message>
        <source>Alle aus der Eingabedatei referenzierten Dateien sind vorhanden.</source>
        <translation>Every file the input file refers to is present.</translation>
    </message>
    <message>
        <source>Pruefungen und Konvertierungen erfolgreich abgeschlossen</source>
        <translation>Checks and conversions completed successfully</translation>
    </message>
    <message>
        <source>Fremdschluesselbeziehungen erfolgreich aufgeloest</source>
        <translation>Foreign-key references resolved successfully</translation>
    </message>
    <message>
        <source>Zuordnung zu Tupeln auf der Datenbank erfolgreich hergestellt</source>
        <translation>Rows matched to the database successfully</translation>
    </message>
    <message>
        <source>Duplikaterkennung erfolgreich abgeschlossen</source>
        <translation>Duplicate detection completed successfully</translation>
    </message>
    <message>
        <source>Datenmodell-Information fehlerhaft</source>
        <translation>Faulty data-model information</translation>
    </message>
    <message>
        <source>Die Datenmodell-Informationen (Version etc.) konnten nicht sauber geladen werden. 

Bitte kontaktieren Sie den Administrator.</source>
        <translation>The data-model information (version etc.) could not be loaded properly. 

Please contact the administrator.</translation>
    </message>
    <message>
        <source>Keine Datenmodellversion angegeben</source>
        <translation>No data-model version given</translation>
    </message>
    <message>
        <source>Es wurde keine Datenmodellversion in der Importdatei angegeben. Diese kann in einer Zeile der Format &quot;DatenmodellVersion;version&quot; angegeben werden, wobei statt &quot;version&quot; die Datenmodellversion angegeben wird. </source>
        <translation>The import file gives no data-model version. It can be given in a line of the form &quot;DatenmodellVersion;version&quot;, with the data-model version in place of &quot;version&quot;. </translation>
    </message>
    <message>
        <source>Abweichende Datenmodellversion erkannt</source>
        <translation>Different data-model version found</translation>
    </message>
    <message>
        <source>Die Datenmodellversion des Programms ist %1, die in der Importdatei aber %2.</source>
        <translation>The program&apos;s data-model version is %1, the import file&apos;s is %2.</translation>
    </message>
    <message>
        <source>Kein Import/Export-Schluessel vorhanden</source>
        <translation>No import/export key</translation>
    </message>
    <message>
        <source>Fuer die Tabelle %1 ist kein Import/Export-Schluessel vorhanden.  

Dies ist hoechstwahrscheinlich ein Fehler im Datenmodell.  Bitte kontaktieren Sie den Administrator.</source>
        <translation>The table %1 has no import/export key.  

This is most probably a fault of the data model.  Please contact the administrator.</translation>
    </message>
    <message>
        <source>Interner Fehler</source>
        <translation>Internal error</translation>
    </message>
    <message>
        <source>Suchkriterien fuer Suche auf der Datenbank enthalten Verweis auf Tupel in den Importdaten. 

Dies ist ein interner Fehler.  Bitte kontaktieren Sie den Administrator.</source>
        <translation>The criteria of a database search refer to a row of the import data. 

This is an internal error.  Please contact the administrator.</translation>
    </message>
    <message>
        <source>Datensatz nicht eindeutig</source>
        <translation>Record not unique</translation>
    </message>
    <message>
        <source>Es gibt mehrere Datensaetze auf der Datenbank, die in Bezug auf den Importschluessel gleich sind.  Im einzelnen sind die Datensaetze mit den IDs %1 in der Tabelle %2 problematisch (maximal 10 werden ausgegeben). Daher ist keine Entscheidung moeglich, welcher dieser Datensaetze ueberschrieben werden muss.

Es koennte sich hierbei um eine Dateninkonsistenz handeln.  Bitte kontaktieren Sie den Administrator.</source>
        <translation>Several records of the database are equal in their import key.  These are the records with the IDs %1 of table %2 (at most 10 are listed). So it cannot be decided which of them is to be overwritten.

This may be an inconsistency of the data.  Please contact the administrator.</translation>
    </message>
    <message>
        <source>Abbildung auf Datenbank bei %1 Datensaetzen hergestellt</source>
        <translation>%1 records matched to the database</translation>
    </message>
    <message>
        <source>Der Datensatz der Tabelle %1 in Zeile %2 hat den Importschluessel %3, der auf der Datenbank einem Datensatz eines anderen Vereins gehoert.</source>
        <translation>The record of table %1 in line %2 has the import key %3, which in the database belongs to a record of another club.</translation>
    </message>
    <message>
        <source>Es gibt mehrere Datensaetze in dem Importdaten, die in Bezug auf den Importschluessel gleich sind.  Einer davon gehoert zur Tabelle %1 und hat den folgenden Inhalt: 

%2
Daher ist keine Entscheidung moeglich, welcher dieser Datensaetze gelten soll. 

Bitte korrigieren Sie die Importdaten oder kontaktieren Sie den Administrator.</source>
        <translation>Several records of the import data are equal in their import key.  One of them belongs to table %1 and holds: 

%2
So it cannot be decided which of them shall count. 

Please correct the import data or contact the administrator.</translation>
    </message>
    <message>
        <source>Duplikaterkennung auf %1 Datensaetzen durchgefuehrt</source>
        <translation>Duplicate detection done for %1 records</translation>
    </message>
    <message>
        <source>Beginne mit Fremdschluesselaufloesung...</source>
        <translation>Starting to resolve foreign keys...</translation>
    </message>
    <message>
        <source>Loese Fremdschluesselbeziehungen auf: Durchlauf %1,  %2 von %3 Datensaetzen des Durchlaufs verarbeitet</source>
        <translation>Resolving foreign keys: pass %1,  %2 of %3 records of the pass processed</translation>
    </message>
    <message>
        <source>Loese Fremdschluesselbeziehungen auf: Durchlauf %1, noch %2 Datensaetze offen</source>
        <translation>Resolving foreign keys: pass %1, %2 records still open</translation>
    </message>
    <message>
        <source>Import nicht moeglich</source>
        <translation>Import not possible</translation>
    </message>
    <message>
        <source>Der Import ist nicht moeglich, da nicht alle Querverweise zwischen (a) Datensaetzen der Importdatei untereinander und (b) Datensaetzen der Importdatei und der Datenbank aufgeloest werden konnten.

Im Detail gab es folgende Probleme: 
%1</source>
        <translation>The import is not possible, since not every reference between (a) records of the import file and (b) records of the import file and the database could be resolved.

In detail there were these problems: 
%1</translation>
    </message>
    <message>
        <source>Zeile %1: Der Verweis %2 auf die Tabelle %3 konnte nicht aufgeloest werden.  In der Importdatei steht folgendes: %4</source>
        <translation>Line %1: the reference %2 to table %3 could not be resolved.  The import file says: %4</translation>
    </message>
    <message>
        <source>Verweis nicht eindeutig aufloesbar.</source>
        <translation>Reference not resolvable uniquely.</translation>
    </message>
    <message>
        <source>Der Verweis %1 ist fuer einen Datensatz der Tabelle %4 nicht eindeutig aufloesbar. Es gibt %2 Treffer auf der Datenbank und %3 Treffer in den gerade importierten Daten. 

Ist der Import/Export-Schluessel der entsprechenden Tabelle wirklich in allen Faellen eindeutig?  Enthalten die Import-Daten eventuell Duplikat-Datensaetze (z.B. mehrere gleiche Zeilen)? 

Bitte pruefen Sie ihre Import-Daten oder kontaktieren Sie Ihren Administrator. 

Der Inhalt einiger Felder des Datensatzes: 
 %5</source>
        <translation>The reference %1 of a record of table %4 cannot be resolved uniquely. There are %2 matches in the database and %3 matches in the data being imported. 

Is the import/export key of that table really unique in every case?  Do the import data hold duplicate records (for example several equal lines)? 

Please check your import data or contact your administrator. 

Some fields of the record: 
 %5</translation>
    </message>
    <message>
        <source>Binaerdaten werden nicht aus der Importdatei selbst, sondern aus separaten Dateien importiert.  In der Importdatei befinden sich nur Verweise auf die zu importierenden separaten Binaerdateien. 

</source>
        <translation>Binary data are not imported from the import file itself but from separate files.  The import file only refers to the separate binary files to import. 

</translation>
    </message>
    <message>
        <source>Datum falsch angegeben</source>
        <translation>Date given wrongly</translation>
    </message>
    <message>
        <source>Fuer den Pfad %1 der Tabelle %2 wird ein Datumswert erwartet.  Datumswerte werden im Format dd.mm.yyyy erwartet, wobei fuehrende Nullen weggelassen werden duerfen.

Der angegebene Text %3 kann daher nicht als Datum erkannt werden.  Bitte korrigieren Sie ihn.</source>
        <translation>The path %1 of table %2 takes a date.  Dates are expected in the format dd.mm.yyyy, leading zeros may be left out.

The text %3 given can therefore not be read as a date.  Please correct it.</translation>
    </message>
    <message>
        <source>Zeitstempel falsch angegeben</source>
        <translation>Time stamp given wrongly</translation>
    </message>
    <message>
        <source>Fuer den Pfad %1 der Tabelle %2 wird ein Zeitstempel erwartet.  Zeitstempel werden im Format Datumswerte werden im Format dd.mm.yyyy hh:mm:ss erwartet, wobei fuehrende Nullen beim Datum weggelassen werden duerfen.

Der angegebene Text &quot;%3&quot; kann daher nicht als Zeitstempel erkannt werden.  Bitte korrigieren Sie ihn.</source>
        <translation>The path %1 of table %2 takes a time stamp.  Time stamps are expected in the format dd.mm.yyyy hh:mm:ss, leading zeros of the date may be left out.

The text &quot;%3&quot; given can therefore not be read as a time stamp.  Please correct it.</translation>
    </message>
    <message>
        <source>Zahl falsch angegeben</source>
        <translation>Number given wrongly</translation>
    </message>
    <message>
        <source>Fuer den Pfad %1 der Tabelle %2 wird eine Ganzzahl ohne Nachkommastellen erwartet. 

Der angegebene Text &quot;%3&quot; kann nicht als solche erkannt werden.  Bitte korrigieren Sie ihn.</source>
        <translation>The path %1 of table %2 takes a whole number without decimals. 

The text &quot;%3&quot; given cannot be read as one.  Please correct it.</translation>
    </message>
    <message>
        <source>Fuer den Pfad %1 der Tabelle %2 wird eine Ganzzahl ohne Nachkommastellen erwartet.

Der angegebene Text &quot;%3&quot; kann nicht als solche erkannt werden.  Bitte korrigieren Sie ihn.</source>
        <translation>The path %1 of table %2 takes a whole number without decimals.

The text &quot;%3&quot; given cannot be read as one.  Please correct it.</translation>
    </message>
    <message>
        <source>Fuer den Pfad %1 der Tabelle %2 wird eine Fliesskommazahl (mit oder ohne Nachkommastellen) erwartet.

Der angegebene Text &quot;%3&quot; kann nicht als solche erkannt werden.  Bitte korrigieren Sie ihn.</source>
        <translation>The path %1 of table %2 takes a floating-point number (with or without decimals).

The text &quot;%3&quot; given cannot be read as one.  Please correct it.</translation>
    </message>
    <message>
        <source>Wahrheitswert falsch angegeben</source>
        <translation>Truth value given wrongly</translation>
    </message>
    <message>
        <source>Fuer den Pfad %1 der Tabelle %2 wird ein Wahrheitswert erwartet.  Der Text &quot;true&quot; steht dabei fuer &quot;wahr&quot;, der Text &quot;false&quot; fuer falsch.  Beispiel: Bei einem inaktiven Verein sollte unter &quot;inaktiv&quot;der Text &quot;true&quot; stehen, bei einem aktiven der Text &quot;false&quot;.

Der angegebene Text &quot;%3&quot; kann nicht als Wahrheitswert erkannt werden.  Bitte korrigieren Sie ihn.</source>
        <translation>The path %1 of table %2 takes a truth value.  The text &quot;true&quot; stands for true, the text &quot;false&quot; for false.  Example: an inactive club should have the text &quot;true&quot; under &quot;inaktiv&quot;, an active one the text &quot;false&quot;.

The text &quot;%3&quot; given cannot be read as a truth value.  Please correct it.</translation>
    </message>
    <message>
        <source>Technischer Fehler</source>
        <translation>Technical error</translation>
    </message>
    <message>
        <source>Das Attribut %1 der Tabelle %2 scheint einen hierfuer nicht erlaubten Pfad zu haben. 

Bitte kontaktieren Sie den Administrator.</source>
        <translation>The attribute %1 of table %2 seems to have a path not allowed for it. 

Please contact the administrator.</translation>
    </message>
    <message>
        <source>Kann Datei nicht oeffnen</source>
        <translation>Cannot open file</translation>
    </message>
    <message>
        <source>Die Binaerdatei %1 ist entweder nicht vorhanden, oder konnte nicht geoeffnet werden.</source>
        <translation>The binary file %1 is either missing or could not be opened.</translation>
    </message>
    <message>
        <source>Das AttributeData zum Attribut %1 von Tabelle %2 ist kein Value.  

 Dies ist ein technischer Fehler. Bitte kontaktieren Sie den Administrator.</source>
        <translation>The cell of attribute %1 of table %2 holds no value.  

 This is a technical error. Please contact the administrator.</translation>
    </message>
    <message>
        <source>Die Binaerdatei %1 konnte leider nicht geoeffnet werden.</source>
        <translation>The binary file %1 could not be opened.</translation>
    </message>
    <message>
        <source>Fehler beim Lesen der Datei</source>
        <translation>Error while reading the file</translation>
    </message>
    <message>
        <source>Die Binaerdatei %1 ist entweder leer, oder konnte aus einem anderen Grund nicht gelesen werden.</source>
        <translation>The binary file %1 is either empty or could not be read for another reason.</translation>
    </message>
    <message>
        <source>Kein Schema fuer Entitaet %1 im DataSet</source>
        <translation>No schema for entity %1 in the data set</translation>
    </message>
    <message>
        <source>Unbekannter Pfad gefunden</source>
        <translation>Unknown path found</translation>
    </message>
    <message>
        <source>In der Importdatei ist ein Pfad %1 fuer Datensaetze der Tabelle %2 angegeben.  Dieser ist laut Datenmodell nicht erlaubt. Bitte beheben Sie den Fehler, oder kontaktieren Sie den Administrator.</source>
        <translation>The import file gives a path %1 for records of table %2.  The data model does not allow it. Please correct the fault or contact the administrator.</translation>
    </message>
    <message>
        <source>Kein Primaerschluessel definiert</source>
        <translation>No primary key defined</translation>
    </message>
    <message>
        <source>Es ist kein Primaerschluessel vorhanden. Bitte kontaktieren Sie den Administrator.</source>
        <translation>There is no primary key. Please contact the administrator.</translation>
    </message>
    <message>
        <source>%1 Datensaetze geschrieben</source>
        <translation>%1 records written</translation>
    </message>
    <message>
        <source>Der Datensatz, auf den der Verweis %1 in Zeile %2 der Tabelle %3 zeigt, wurde nicht geschrieben.  Bitte kontaktieren Sie den Administrator.</source>
        <translation>The record the reference %1 in line %2 of table %3 points at was not written.  Please contact the administrator.</translation>
    </message>
    <message>
        <source>Passe Fremdschluessel an: %1 Datensaetze bearbeitet</source>
        <translation>Adjusting foreign keys: %1 records processed</translation>
    </message>
    <message>
        <source>Bilddatei zu gross</source>
        <translation>Picture file too large</translation>
    </message>
    <message>
        <source>Die Binaerdatei %1 ist mit %2 groesser als %3. Mehr nimmt die Datenbank nicht an (Einstellung max_allowed_packet des Servers). Gezaehlt wird das Bild so, wie es zur Datenbank geht: ein Byte, das dabei maskiert werden muss, zaehlt doppelt.

Bitte verkleinern Sie das Bild, oder bitten Sie den Administrator, max_allowed_packet zu erhoehen. Es wurde nichts importiert.</source>
        <translation>The binary file %1 is %2, larger than %3. The database takes no more (the server's setting max_allowed_packet). The picture is counted as it goes to the database: a byte that must be escaped on the way counts twice.

Please make the picture smaller, or ask the administrator to raise max_allowed_packet. Nothing was imported.</translation>
    </message>
    <message>
        <source>Vereinsnummer ohne fuehrende Nullen</source>
        <translation>Club number without leading zeros</translation>
    </message>
    <message>
        <source>Zeile %1: Der Verein mit der Nummer %2 ist neu, doch in Zeile %3 steht schon ein neuer Verein mit der Nummer %4.  Die beiden Nummern unterscheiden sich nur in fuehrenden Nullen.</source>
        <translation>Line %1: The club with the number %2 is new, but line %3 already holds a new club with the number %4.  The two numbers differ only in leading zeros.</translation>
    </message>
    <message>
        <source>Zeile %1: Der Verein mit der Nummer %2 ist neu, doch auf der Datenbank gibt es schon den Verein mit der Nummer %3.  Die beiden Nummern unterscheiden sich nur in fuehrenden Nullen.</source>
        <translation>Line %1: The club with the number %2 is new, but the database already holds the club with the number %3.  The two numbers differ only in leading zeros.</translation>
    </message>
    <message>
        <source>Mitgliedsnummer ohne fuehrende Nullen</source>
        <translation>Member number without leading zeros</translation>
    </message>
    <message>
        <source>Zeile %1: Das Mitglied mit der Nummer %2 ist neu, doch in Zeile %3 steht schon ein neues Mitglied desselben Vereins mit der Nummer %4.  Auf drei Stellen aufgefuellt ist das dieselbe Nummer %5.</source>
        <translation>Line %1: The member with the number %2 is new, but line %3 already holds a new member of the same club with the number %4.  Padded to three digits, this is the same number %5.</translation>
    </message>
    <message>
        <source>Zeile %1: Das Mitglied mit der Nummer %2 ist neu, doch sein Verein hat auf der Datenbank schon ein Mitglied mit der Nummer %3.  Auf drei Stellen aufgefuellt ist das dieselbe Nummer %4.</source>
        <translation>Line %1: The member with the number %2 is new, but its club already has a member with the number %3 in the database.  Padded to three digits, this is the same number %4.</translation>
    </message>
    <message>
        <source>Zu wenig Arbeitsspeicher</source>
        <translation>Not enough memory</translation>
    </message>
    <message>
        <source>Die Datei %1 ist zu gross fuer den verfuegbaren Arbeitsspeicher: Beim Import reichte der Speicher nicht aus.  Es wurde nichts importiert.  Schliessen Sie andere Programme oder importieren Sie die Datei auf einem Rechner mit mehr Arbeitsspeicher.</source>
        <translation>The file %1 is too large for the memory available: the import ran out of memory.  Nothing was imported.  Close other programs or import the file on a computer with more memory.</translation>
    </message>
    <message>
        <source>Die Daten der Datei %1 wurden importiert.  Danach reichte der Arbeitsspeicher nicht aus, um die Arbeiten nach dem Import abzuschliessen (die Datenbankkonten importierter Benutzer anlegen, die Codes neu laden).</source>
        <translation>The data of the file %1 were imported.  Afterwards the memory did not suffice to finish the work after the import (creating the database accounts of imported users, reloading the codes).</translation>
    </message>
    <message>
        <source>Die Datei %1 ist zu gross fuer den verfuegbaren Arbeitsspeicher: Ihr Import braucht bis zu %2, verfuegbar sind %3.  Es wurde nichts importiert.  Schliessen Sie andere Programme oder importieren Sie die Datei auf einem Rechner mit mehr Arbeitsspeicher.</source>
        <translation>The file %1 is too large for the available memory: its import needs up to %2, and %3 are available.  Nothing was imported.  Close other programs or import the file on a computer with more memory.</translation>
    </message>
    <message>
        <source>Wahrscheinlich hat eine Tabellenkalkulation die fuehrenden Nullen entfernt, weil sie die Werte als Zahlen gelesen hat.</source>
        <translation>A spreadsheet probably removed the leading zeros because it read the values as numbers.</translation>
    </message>
    <message>
        <source>Bitte oeffnen Sie die exportierte Datei noch einmal und legen Sie im Import-Dialog der Tabellenkalkulation alle Spalten als Text fest, bevor Sie sie bearbeiten und speichern: Dann behalten Werte wie 007, 031 und 01067 ihre Nullen.  Tippen Sie eine Nummer in eine Zelle, die nicht als Text festgelegt ist, so setzen Sie einen Apostroph davor (&apos;031).</source>
        <translation>Please open the exported file once more and set every column to text in the spreadsheet&apos;s import dialog before you edit and save it: then values such as 007, 031 and 01067 keep their zeros.  When you type a number into a cell that is not set to text, put an apostrophe before it (&apos;031).</translation>
    </message>
    <message>
        <source>Zeile %1, %2: %3 statt %4</source>
        <translation>Line %1, %2: %3 instead of %4</translation>
    </message>
    <message>
        <source>Zeile %1, %2: %3 wie %4 in Zeile %5</source>
        <translation>Line %1, %2: %3 like %4 in line %5</translation>
    </message>
    <message>
        <source>Werte ohne fuehrende Nullen</source>
        <translation>Values without leading zeros</translation>
    </message>
    <message>
        <source>Weitere Werte ohne ihre fuehrenden Nullen:</source>
        <translation>More values without their leading zeros:</translation>
    </message>
    <message>
        <source>und %1 weitere</source>
        <translation>and %1 more</translation>
    </message>
    <message>
        <source>Zeile %1: Das Mitglied mit der Nummer %2 ist neu, doch eine Mitgliedsnummer im Verein hat mindestens drei Stellen: Mit ihren fuehrenden Nullen lautet sie %3.</source>
        <translation>Line %1: The member with the number %2 is new, but a member number within the club has at least three characters: with its leading zeros it reads %3.</translation>
    </message>
    <message>
        <source>Wert ohne fuehrende Nullen</source>
        <translation>Value without leading zeros</translation>
    </message>
    <message>
        <source>Zeile %1: In der Spalte %2 steht %3, auf der Datenbank aber %4.  Die beiden Werte unterscheiden sich nur in fuehrenden Nullen.</source>
        <translation>Line %1: The column %2 holds %3, but the database holds %4.  The two values differ only in leading zeros.</translation>
    </message>
    <message>
        <source> Auf der Datenbank gibt es in der Tabelle %1 den Datensatz mit %2 &quot;%3&quot;: Vielleicht hat eine Tabellenkalkulation dessen fuehrende Nullen entfernt.</source>
        <translation> The database holds the record of the table %1 with %2 &quot;%3&quot;: perhaps a spreadsheet removed its leading zeros.</translation>
    </message>
    <message>
        <source>Wo die Datei den laengeren Wert hat, fehlen dem Wert auf der Datenbank fuehrende Nullen, wahrscheinlich seit einem frueheren Import.  Korrigieren Sie ihn %1, danach laesst sich die Datei importieren.</source>
        <translation>Where the file has the longer value, the value in the database lacks leading zeros, probably since an earlier import.  Correct it %1, then the file can be imported.</translation>
    </message>
    <message>
        <source> oder </source>
        <translation> or </translation>
    </message>
    <message>
        <source>im Formular &quot;Mitglied bearbeiten&quot; der Mitgliederverwaltung</source>
        <translation>in the form &quot;Edit member&quot; of the member administration</translation>
    </message>
    <message>
        <source>im Formular &quot;Verein bearbeiten&quot;</source>
        <translation>in the form &quot;Edit club&quot;</translation>
    </message>
    <message>
        <source>in dem Fenster, das diesen Datensatz bearbeitet</source>
        <translation>in the window that edits this record</translation>
    </message>
</context>
<context>
    <name>DateLineEdit</name>
    <message>
        <source>Datum falsch angegeben</source>
        <translation>Invalid date</translation>
    </message>
    <message>
        <source>Die Eingabe %1 ist kein gueltiges Datum.

Bitte geben Sie das Datum im Format dd.mm.yyyy an.</source>
        <translation>The input %1 is not a valid date.

Please enter the date in the format dd.mm.yyyy.</translation>
    </message>
</context>
<context>
    <name>DurchgangBearbeitenDialog</name>
    <message>
        <source>Einstellungen zum Durchgang ansehen</source>
        <translation>View round settings</translation>
    </message>
    <message>
        <source>Einstellungen zum Durchgang bearbeiten</source>
        <translation>Edit round settings</translation>
    </message>
    <message>
        <source>Feld darf nicht ausgefuellt werden</source>
        <translation>Field must not be filled in</translation>
    </message>
    <message>
        <source>Wert nicht erlaubt</source>
        <translation>Value not allowed</translation>
    </message>
    <message>
        <source>Im ersten Durchgang duerfen die Felder &quot;Von Prozent der Rangliste&quot; bzw. &quot;Bis Prozent der Rangliste&quot; nicht ausgefuellt werden.</source>
        <translation>In the first round the fields &quot;From percent of the ranking&quot; and &quot;To percent of the ranking&quot; must not be filled in.</translation>
    </message>
    <message>
        <source>In der Zeile fuer die Gesamtwertung duerfen die Felder &quot;Von Prozent der Rangliste&quot;, &quot;Bis Prozent der Rangliste&quot;, &quot;Minimal erlaubte Bewertung&quot;, &quot;Maximale erlaubte Bewertung&quot; nicht ausgefuellt werden.</source>
        <translation>In the row of the overall score the fields &quot;From percent of the ranking&quot;, &quot;To percent of the ranking&quot;, &quot;Minimum allowed score&quot;, &quot;Maximum allowed score&quot; must not be filled in.</translation>
    </message>
    <message>
        <source>Die Felder &quot;Von Prozent der Rangliste&quot; und &quot;Bis Prozent der Rangliste&quot;, muessen jeweils einen Wert zwischen 0 und 100 haben.</source>
        <translation>The fields &quot;From percent of the ranking&quot; and &quot;To percent of the ranking&quot; must each hold a value between 0 and 100.</translation>
    </message>
    <message>
        <source>Minimal erlaubte Bewertung fehlt</source>
        <translation>Minimum allowed score missing</translation>
    </message>
    <message>
        <source>Bitte geben Sie die minimal erlaubte Bewertung an.</source>
        <translation>Please enter the minimum allowed score.</translation>
    </message>
    <message>
        <source>Maximal erlaubte Bewertung fehlt</source>
        <translation>Maximum allowed score missing</translation>
    </message>
    <message>
        <source>Bitte geben Sie die maximal erlaubte Bewertung an.</source>
        <translation>Please enter the maximum allowed score.</translation>
    </message>
    <message>
        <source>Die Felder &quot;Minimal erlaubte Bewertung&quot; und &quot;Maximale erlaubte Bewertung&quot; muessen jeweils einen Wert zwischen 1 und 10 haben.</source>
        <translation>The fields &quot;Minimum allowed score&quot; and &quot;Maximum allowed score&quot; must each hold a value between 1 and 10.</translation>
    </message>
    <message>
        <source>Der Minimalwert darf nicht groesser als der Maximalwert sein.</source>
        <translation>The minimum must not be greater than the maximum.</translation>
    </message>
    <message>
        <source>Keine Sortierung angegeben</source>
        <translation>No sort order given</translation>
    </message>
    <message>
        <source>Bitte geben Sie eine Sortierung an.</source>
        <translation>Please enter a sort order.</translation>
    </message>
</context>
<context>
    <name>DurchgangWidgetFactory</name>
    <message>
        <source>Art</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Von Prozent der Rangliste</source>
        <translation>From percent of the ranking</translation>
    </message>
    <message>
        <source>Bis Prozent der Rangliste</source>
        <translation>To percent of the ranking</translation>
    </message>
    <message>
        <source>Minimal erlaubte Bewertung</source>
        <translation>Minimum allowed score</translation>
    </message>
    <message>
        <source>Maximal erlaubte Bewertung</source>
        <translation>Maximum allowed score</translation>
    </message>
    <message>
        <source>Sparte</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>Jugend</source>
        <translation>Youth</translation>
    </message>
    <message>
        <source>Sortierung</source>
        <translation>Sort order</translation>
    </message>
</context>
<context>
    <name>DurchgangsListe</name>
    <message>
        <source>Sparte</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>Jugend</source>
        <translation>Youth</translation>
    </message>
    <message>
        <source>Art</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>SortierModus</source>
        <translation>Sort mode</translation>
    </message>
    <message>
        <source>Min. erlaubte
 Bewertung</source>
        <translation>Min. allowed
 score</translation>
    </message>
    <message>
        <source>Max. erlaubte
 Bewertung</source>
        <translation>Max. allowed
 score</translation>
    </message>
</context>
<context>
    <name>DurchgangsSucheWidget</name>
    <message>
        <source>&amp;Suchen</source>
        <translation>&amp;Search</translation>
    </message>
</context>
<context>
    <name>EditDialog</name>
    <message>
        <source>Aenderungen &amp;speichern</source>
        <translation>&amp;Save changes</translation>
    </message>
    <message>
        <source>S&amp;chliessen</source>
        <translation>C&amp;lose</translation>
    </message>
    <message>
        <source>Abbre&amp;chen</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>EinzelwertungBearbeitenDialog</name>
    <message>
        <source>Informationen zur Bewertung</source>
        <translation>Score information</translation>
    </message>
    <message>
        <source>Bewertung bearbeiten</source>
        <translation>Edit score</translation>
    </message>
    <message>
        <source>Bitte geben Sie eine Bewertung im zulaessigen Bereich von %1 bis %2 ein.</source>
        <translation>Please enter a score in the allowed range from %1 to %2.</translation>
    </message>
    <message>
        <source>Keine Bewertung eingegeben</source>
        <translation>No score entered</translation>
    </message>
    <message>
        <source>Bewertung nicht zulaessig</source>
        <translation>Score not allowed</translation>
    </message>
</context>
<context>
    <name>EinzelwertungsListe</name>
    <message>
        <source>Bewertung</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Vorname</source>
        <translation>First name</translation>
    </message>
    <message>
        <source>Nachname</source>
        <translation>Last name</translation>
    </message>
</context>
<context>
    <name>EinzelwertungsListenDialog</name>
    <message>
        <source>S&amp;chliessen</source>
        <translation>C&amp;lose</translation>
    </message>
    <message>
        <source>Einzelwertungen zum Bild</source>
        <translation>Single scores of the picture</translation>
    </message>
</context>
<context>
    <name>EventLogCategoryChooseDialog</name>
    <message>
        <source>Choose a category</source>
        <translation>Choose a category</translation>
    </message>
    <message>
        <source>Kategorie &amp;waehlen</source>
        <translation>&amp;Choose category</translation>
    </message>
    <message>
        <source>&amp;Keine Kategorie waehlen</source>
        <translation>&amp;No category</translation>
    </message>
    <message>
        <source>Abbre&amp;chen</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>EventLogCategoryList</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>EventLogEditDialog</name>
    <message>
        <source>&amp;Kategorie waehlen</source>
        <translation>Choose &amp;category</translation>
    </message>
    <message>
        <source>Kategorie</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>Code-Standort</source>
        <translation>Code location</translation>
    </message>
    <message>
        <source>Level-Operand</source>
        <translation>Level operand</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Ausgabe auf Konsole</source>
        <translation>Output to console</translation>
    </message>
    <message>
        <source>Ausgabe in EventLog-Tabelle</source>
        <translation>Output to EventLog table</translation>
    </message>
    <message>
        <source>Kein Log-Level angegeben</source>
        <translation>No log level given</translation>
    </message>
    <message>
        <source>Falls ein Log-Level-Operand angegeben wird, muss auch ein Log-Level angegeben werden.</source>
        <translation>If a log level operand is given, a log level must be given too.</translation>
    </message>
    <message>
        <source>Illegaler Log-Level-Operand</source>
        <translation>Illegal log level operand</translation>
    </message>
    <message>
        <source>Als Log-Level-Operand duerfen nur &lt;,&lt;=,=,&gt;=,&gt; verwendet werden.</source>
        <translation>Only &lt;,&lt;=,=,&gt;=,&gt; may be used as log level operand.</translation>
    </message>
    <message>
        <source>Kein Log-Level-Operand angegeben</source>
        <translation>No log level operand given</translation>
    </message>
    <message>
        <source>Falls ein Log-Level angegeben wird, muss auch ein Log-Level-Operand angegeben werden.</source>
        <translation>If a log level is given, a log level operand must be given too.</translation>
    </message>
    <message>
        <source>Log-Level nicht korrekt eingegeben</source>
        <translation>Log level entered incorrectly</translation>
    </message>
    <message>
        <source>Der Log-Level ist eine ganze Zahl, ueblicherweise im Bereich 0 bis 9.</source>
        <translation>The log level is a whole number, usually between 0 and 9.</translation>
    </message>
</context>
<context>
    <name>EventLogList</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Zeitstempel</source>
        <translation>Time stamp</translation>
    </message>
    <message>
        <source>Log-Level</source>
        <translation>Log level</translation>
    </message>
    <message>
        <source>Kategorie</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>Standort</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
</context>
<context>
    <name>EventLogSearchWidget</name>
    <message>
        <source>Bitte geben Sie eine gueltige Zahl ein, oder lassen Sie das Feld leer.</source>
        <translation>Please enter a valid number, or leave the field empty.</translation>
    </message>
    <message>
        <source>Von-Zeitstempel nicht korrekt eingegeben</source>
        <translation>From time stamp entered incorrectly</translation>
    </message>
    <message>
        <source>Der als Von-Zeitstempel angegebene Text %1 ist kein korrekter Zeitstempel. 

</source>
        <translation>The text %1 given as from time stamp is not a correct time stamp. 

</translation>
    </message>
    <message>
        <source>Bis-Zeitstempel nicht korrekt eingegeben</source>
        <translation>To time stamp entered incorrectly</translation>
    </message>
    <message>
        <source>Der als Bis-Zeitstempel angegebene Text %1 ist kein korrekter Zeitstempel. 

</source>
        <translation>The text %1 given as to time stamp is not a correct time stamp. 

</translation>
    </message>
    <message>
        <source>Von-Level ist keine Zahl</source>
        <translation>From level is not a number</translation>
    </message>
    <message>
        <source>Bis-Level ist keine Zahl</source>
        <translation>To level is not a number</translation>
    </message>
    <message>
        <source>Von-Id ist keine Zahl</source>
        <translation>From id is not a number</translation>
    </message>
    <message>
        <source>Bis-Id ist keine Zahl</source>
        <translation>To id is not a number</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Rechner</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Zeitstempel &gt;=</source>
        <translation>Time stamp &gt;=</translation>
    </message>
    <message>
        <source>und &lt;=</source>
        <translation>and &lt;=</translation>
    </message>
    <message>
        <source>&amp;Kategorie Waehlen</source>
        <translation>Choose &amp;category</translation>
    </message>
    <message>
        <source>Kategorie</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>Log-Level &gt;=</source>
        <translation>Log level &gt;=</translation>
    </message>
    <message>
        <source>Standort</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>ID &gt;=</source>
        <translation>ID &gt;=</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
</context>
<context>
    <name>EventLogSettingsList</name>
    <message>
        <source>Kategorie</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>Code-Standort</source>
        <translation>Code location</translation>
    </message>
    <message>
        <source>Level-Operand</source>
        <translation>Level operand</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Konsolenausgabe</source>
        <translation>Console output</translation>
    </message>
    <message>
        <source>Datenbankausgabe</source>
        <translation>Database output</translation>
    </message>
</context>
<context>
    <name>EventLogViewDialog</name>
    <message>
        <source>Logeintrag ansehen</source>
        <translation>View log entry</translation>
    </message>
    <message>
        <source>Zehn Eintraeger v&amp;or</source>
        <translation>Ten entries f&amp;orward</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>Id</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Rechner</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Kategorie</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Zeitstempel</source>
        <translation>Time stamp</translation>
    </message>
    <message>
        <source>Logeintrag importiert</source>
        <translation>Log entry imported</translation>
    </message>
    <message>
        <source>Code-Standort</source>
        <translation>Code location</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
</context>
<context>
    <name>ExterneJurorenListe</name>
    <message>
        <source>Vorname</source>
        <translation>First name</translation>
    </message>
    <message>
        <source>Nachname</source>
        <translation>Last name</translation>
    </message>
    <message>
        <source>Ort</source>
        <translation>Town</translation>
    </message>
    <message>
        <source>Staat</source>
        <translation>Country</translation>
    </message>
</context>
<context>
    <name>ExtractThread</name>
    <message>
        <source>Fehler beim Anmelden.</source>
        <translation>Error while logging in.</translation>
    </message>
    <message>
        <source>Die Verbindung zur Datenbank konnte nicht hergestellt werden.</source>
        <translation>The connection to the database could not be made.</translation>
    </message>
    <message>
        <source>Interner Fehler</source>
        <translation>Internal error</translation>
    </message>
    <message>
        <source>Unbekannter Fehler</source>
        <translation>Unknown error</translation>
    </message>
</context>
<context>
    <name>FotographischeTitelListe</name>
    <message>
        <source>Titel</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Art</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Verleihungsdatum</source>
        <translation>Date awarded</translation>
    </message>
    <message>
        <source>Höchster</source>
        <translation>Highest</translation>
    </message>
</context>
<context>
    <name>FunktionstraegerBearbeitenDialog</name>
    <message>
        <source>Neuen Funktionstraeger festlegen</source>
        <translation>Define new office holder</translation>
    </message>
    <message>
        <source>Informationen zum Funktionstraeger</source>
        <translation>Office holder information</translation>
    </message>
    <message>
        <source>Funktionstraeger bearbeiten</source>
        <translation>Edit office holder</translation>
    </message>
    <message>
        <source>Neuen Funktionstraeger &amp;speichern</source>
        <translation>&amp;Save new office holder</translation>
    </message>
    <message>
        <source>&amp;Mitglied waehlen</source>
        <translation>Choose &amp;member</translation>
    </message>
    <message>
        <source>Mitgliedsnr.</source>
        <translation>Member no.</translation>
    </message>
    <message>
        <source>Funktion nicht angegeben</source>
        <translation>Function not given</translation>
    </message>
    <message>
        <source>Bitte geben Sie die Funktion an.</source>
        <translation>Please enter the function.</translation>
    </message>
    <message>
        <source>Mitglied nicht angegeben</source>
        <translation>Member not given</translation>
    </message>
    <message>
        <source>Bitte geben Sie das betreffende Mitglied an.</source>
        <translation>Please choose the member concerned.</translation>
    </message>
</context>
<context>
    <name>FunktionstraegerListe</name>
    <message>
        <source>Funktion</source>
        <translation>Function</translation>
    </message>
    <message>
        <source>Funktion (Freitext)</source>
        <translation>Function (free text)</translation>
    </message>
    <message>
        <source>Vorname</source>
        <translation>First name</translation>
    </message>
    <message>
        <source>Nachname</source>
        <translation>Last name</translation>
    </message>
</context>
<context>
    <name>GrunddatenBearbeitenDialog</name>
    <message>
        <source>Interner Fehler</source>
        <translation>Internal error</translation>
    </message>
    <message>
        <source>Zum Wettbewerb muss es genau eine Jurierung geben.</source>
        <translation>A competition must have exactly one judging session.</translation>
    </message>
    <message>
        <source>Neuen Wettbewerb anlegen</source>
        <translation>Create new competition</translation>
    </message>
    <message>
        <source>Grunddaten ansehen</source>
        <translation>View master data</translation>
    </message>
    <message>
        <source>Grunddaten bearbeiten</source>
        <translation>Edit master data</translation>
    </message>
    <message>
        <source>Neuen Wettbewerb &amp;speichern</source>
        <translation>&amp;Save new competition</translation>
    </message>
    <message>
        <source>Aenderungen &amp;speichern</source>
        <translation>&amp;Save changes</translation>
    </message>
    <message>
        <source>S&amp;chliessen</source>
        <translation>C&amp;lose</translation>
    </message>
    <message>
        <source>Abbre&amp;chen</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>GrunddatenBearbeitenWidget</name>
    <message>
        <source>Wettbewerbsdaten</source>
        <translation>Competition data</translation>
    </message>
    <message>
        <source>&amp;Ansehen</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Verein waehlen</source>
        <translation>Choose &amp;club</translation>
    </message>
    <message>
        <source>Festlegungen</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Zum Beispiel 1024x768</source>
        <translation>For example 1024x768</translation>
    </message>
    <message>
        <source>Zum Beispiel 800KB oder 2MB</source>
        <translation>For example 800KB or 2MB</translation>
    </message>
    <message>
        <source>hat keinen Namen</source>
        <translation>has no name</translation>
    </message>
    <message>
        <source>Datum nicht korrekt angegeben</source>
        <translation>Date not given correctly</translation>
    </message>
    <message>
        <source>Der als Datum angegebene Text %1 ist kein korrektes Datum. 

Datumsangaben muessen in der Form dd.mm.yyyy getaetigt werden.</source>
        <translation>The text %1 given as the date is no valid date. 

Dates must be given in the form dd.mm.yyyy.</translation>
    </message>
    <message>
        <source>Kein Name angegeben</source>
        <translation>No name given</translation>
    </message>
    <message>
        <source>Bitte geben Sie einen Namen fuer den Wettbewerb an.  

Ihre Aenderungen konnten daher leider NICHT gespeichert werden.</source>
        <translation>Please enter a name for the competition.  

Your changes could therefore NOT be saved.</translation>
    </message>
    <message>
        <source>Keine Nummer angegeben</source>
        <translation>No number given</translation>
    </message>
    <message>
        <source>Bitte geben Sie eine Nummer fuer den Wettbewerb an.

Ihre Aenderungen konnten daher leider NICHT gespeichert werden.</source>
        <translation>Please enter a number for the competition.

Your changes could therefore NOT be saved.</translation>
    </message>
    <message>
        <source>Wettbewerbsnummer schon vergeben</source>
        <translation>Competition number already taken</translation>
    </message>
    <message>
        <source>Es gibt schon einen Wettbewerb mit dieser Nummer.  Bitte waehlen Sie eine andere.</source>
        <translation>There already is a competition with this number.  Please choose another one.</translation>
    </message>
    <message>
        <source>Kein Jurierungsmodus angegeben</source>
        <translation>No judging mode given</translation>
    </message>
    <message>
        <source>Bitte geben Sie einen Jurierungsmodus an.</source>
        <translation>Please enter a judging mode.</translation>
    </message>
    <message>
        <source>Keine Anzahl Durchgaenge angegeben</source>
        <translation>No number of rounds given</translation>
    </message>
    <message>
        <source>Bitte geben Sie die Anzahl der Durchgaenge an</source>
        <translation>Please enter the number of rounds</translation>
    </message>
    <message>
        <source>Anzahl Bilder fuer Wertung nicht angegeben.</source>
        <translation>Number of pictures for scoring not given.</translation>
    </message>
    <message>
        <source>Bitte geben Sie die Anzahl der besten Bilder pro Teilnehmer und Sparte, die fuer die Teilnehmerwertung herangezogen werden sollen an.</source>
        <translation>Please enter the number of best pictures per participant and category that count for the participant ranking.</translation>
    </message>
    <message>
        <source>Anzahl Sparten fuer Kombination nicht angegeben.</source>
        <translation>Number of categories for the combination not given.</translation>
    </message>
    <message>
        <source>Bitte geben Sie die Anzahl der besten Sparten an, die bei der Kombinationswertung beruecksichtigt werden sollen.  Die an den Sparten separat getaetigten Einstellungen bleiben davon unberuehrt.</source>
        <translation>Please enter the number of best categories that count for the combination ranking.  The settings made at the categories themselves stay as they are.</translation>
    </message>
    <message>
        <source>Anzahl Teilnehmer fuer Vereinswertung nicht angegeben.</source>
        <translation>Number of participants for the club ranking not given.</translation>
    </message>
    <message>
        <source>Bitte geben Sie die Anzahl der besten Teilnehmer an, die pro Verein bei der Vereinswertung beruecksichtigt werden sollen.</source>
        <translation>Please enter the number of best participants per club that count for the club ranking.</translation>
    </message>
    <message>
        <source>Maximale Formatgroesse falsch angegeben</source>
        <translation>Maximum picture format given wrongly</translation>
    </message>
    <message>
        <source>Die maximale Formatgroesse wurde falsch angegeben.

Sie kann entweder weggelassen werden (dann ist jede Formatgroesse erlaubt), oder im Format 1024x768 angegeben werden.  Die Zahlen muessen dabei ein bis vierstellig sein.

Ihre Aenderungen konnten daher leider NICHT gespeichert werden.</source>
        <translation>The maximum picture format was given wrongly.

It can either be left out (then every format is allowed) or be given in the form 1024x768.  The numbers must have one to four digits.

Your changes could therefore NOT be saved.</translation>
    </message>
    <message>
        <source>Maximale Dateigroesse falsch angegeben</source>
        <translation>Maximum file size given wrongly</translation>
    </message>
    <message>
        <source>Die maximale Dateigroesse fuer Bilder wurde falsch angegeben.

Sie kann entweder weggelassen werden (dann ist jede Dateigroesse erlaubt), oder im Format 750 kb bzw. 1MB angegeben werden.  Die Zahl darf dabei hoechstens vierstellig sein, Gross- und Kleinschreibung wird ignoriert.

Ihre Aenderungen konnten daher leider NICHT gespeichert werden.</source>
        <translation>The maximum file size of pictures was given wrongly.

It can either be left out (then every file size is allowed) or be given in the form 750 kb or 1MB.  The number may have at most four digits; upper and lower case do not matter.

Your changes could therefore NOT be saved.</translation>
    </message>
    <message>
        <source>Der als fruehestmoegliches Jugend-Geburtsdatum angegebene Text %1 ist kein korrektes Datum. 

Datumsangaben muessen in der Form dd.mm.yyyy getaetigt werden.</source>
        <translation>The text %1 given as the earliest youth date of birth is no valid date. 

Dates must be given in the form dd.mm.yyyy.</translation>
    </message>
</context>
<context>
    <name>HilfeUeberDialog</name>
    <message>
        <source>Informationen zu Mirol</source>
        <translation>About Mirol</translation>
    </message>
    <message>
        <source>Nicht bekannt</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>Programmversion:</source>
        <translation>Program version:</translation>
    </message>
    <message>
        <source>SVN-Version:</source>
        <translation>SVN version:</translation>
    </message>
    <message>
        <source>Datenmodell-Version:</source>
        <translation>Data model version:</translation>
    </message>
    <message>
        <source>Datenmodellgenerator-Version:</source>
        <translation>Data model generator version:</translation>
    </message>
    <message>
        <source>S&amp;chliessen</source>
        <translation>C&amp;lose</translation>
    </message>
</context>
<context>
    <name>ImpExpSchema</name>
    <message>
        <source>Die Entitaet ist nicht bekannt.</source>
        <translation>Unknown entity.</translation>
    </message>
    <message>
        <source>Eine Entitaet (Tabelle) namens %1 gibt es im Datenmodell nicht.</source>
        <translation>The data model has no entity (table) named %1.</translation>
    </message>
    <message>
        <source>Fehlerhafte Verweiskette</source>
        <translation>Faulty chain of references</translation>
    </message>
    <message>
        <source>Attribut nicht vorhanden</source>
        <translation>Attribute missing</translation>
    </message>
    <message>
        <source>In der Tabelle %1 gibt es kein Attribut namens %2.Bitte pruefen Sie Ihre Spaltenueberschriften in der Schemazeile.</source>
        <translation>The table %1 has no attribute named %2. Please check the column headers of the schema line.</translation>
    </message>
    <message>
        <source>Eine Spaltenueberschrift der Form a.b.c kennzeichnet eine Kette von Verweisen auf andere Tabelle, um das Ziel eines Verweises eindeutig bestimmen zu koennen. Nur das letzte Glied einer solchen Kette darf ein Attribut bezeichnen, das keinen Verweis darstellt.  Diese Regel wurde hier verletzt.Bitte ueberpruefen Sie das Glied %1 in der Schemazeile zur Tabelle %2.</source>
        <translation>A column header of the form a.b.c names a chain of references to other tables, so that the target of a reference can be determined unambiguously. Only the last link of such a chain may name an attribute that is no reference.  This rule was broken here. Please check the link %1 in the schema line of the table %2.</translation>
    </message>
    <message>
        <source>Eine Spaltenueberschrift der Form a.b.c kennzeichnet eine Kette von Verweisen auf andere Tabelle, um das Ziel eines Verweises eindeutig bestimmen zu koennen. Das letzte Glied einer solchen Kette muss ein Attribut bezeichnen, das keinen Verweis darstellt.  Diese Regel wurde hier verletzt.Bitte ueberpruefen Sie das Glied %1 in der Schemazeile zur Tabelle %2.</source>
        <translation>A column header of the form a.b.c names a chain of references to other tables, so that the target of a reference can be determined unambiguously. The last link of such a chain must name an attribute that is no reference.  This rule was broken here. Please check the link %1 in the schema line of the table %2.</translation>
    </message>
    <message>
        <source>Interner Fehler</source>
        <translation>Internal error</translation>
    </message>
    <message>
        <source>FK-Attribute %1 without Entity</source>
        <translation>FK-Attribute %1 without Entity</translation>
    </message>
    <message>
        <source>Attribut doppelt angegeben</source>
        <translation>Attribute given twice</translation>
    </message>
    <message>
        <source>In der Schemazeile zur Tabelle %1 gibt es einen doppelten Eintrag.  Bitte ueberpruefen Sie diese Zeile.</source>
        <translation>The schema line of the table %1 holds an entry twice.  Please check this line.</translation>
    </message>
</context>
<context>
    <name>ImportStrategy</name>
    <message>
        <source>Technischer Fehler</source>
        <translation>Technical error</translation>
    </message>
    <message>
        <source>%1 falsch aufgerufen</source>
        <translation>%1 called wrongly</translation>
    </message>
    <message>
        <source>Nicht eindeutiger / fehlender Benutzername</source>
        <translation>User name not unique / missing</translation>
    </message>
    <message>
        <source>Bei Abschluss des Imports ist der Benutzer %1 nicht oder mehr als einmal auf der Datenbank vorhanden.</source>
        <translation>At the end of the import the user %1 is missing from the database or present more than once.</translation>
    </message>
    <message>
        <source>Benutzerkonten nicht aktualisiert</source>
        <translation>User accounts not updated</translation>
    </message>
    <message>
        <source>Die Daten wurden importiert. Fuer folgende Benutzer konnte das Datenbankkonto nicht angelegt oder aktualisiert werden: %1</source>
        <translation>The data were imported. The database account of these users could not be created or updated: %1</translation>
    </message>
    <message>
        <source>Nicht unterstützter Datentyp</source>
        <translation>Unsupported data type</translation>
    </message>
    <message>
        <source>Das Attribut %1 der Entität %2 hat im Datenmodell als Datentyp %3.  Dieser Typ wird leider gegenwärtig vom Importer nicht unterstützt.  Dies ist kein Benutzerfehler, sondern eine (noch) nicht vorhandene Fähigkeit des Programms.</source>
        <translation>The attribute %1 of entity %2 has the data type %3 in the data model.  The importer does not support this type at present.  This is no user error but an ability the program lacks (so far).</translation>
    </message>
    <message>
        <source>Keine Berechtigung.</source>
        <translation>No permission.</translation>
    </message>
    <message>
        <source>Datensaetze der Tabelle %1 duerfen nur vom root-Benutzer importiert werden.</source>
        <translation>Records of table %1 may be imported only by the root user.</translation>
    </message>
    <message>
        <source>Verweis nicht erlaubt</source>
        <translation>Reference not allowed</translation>
    </message>
    <message>
        <source>Im Datensatz in Zeile %1 der Tabelle JuriertBei ist der Verweis %2 angegeben, der zur Art %3 nicht passt.</source>
        <translation>The record in line %1 of table JuriertBei gives the reference %2, which does not fit the kind %3.</translation>
    </message>
    <message>
        <source>Telefonnummer falsch angegeben.</source>
        <translation>Phone number given wrongly.</translation>
    </message>
    <message>
        <source>Die Telefonnummer %1 wurde falsch angegeben. </source>
        <translation>The phone number %1 was given wrongly. </translation>
    </message>
    <message>
        <source>Mobilfunknummer falsch angegeben.</source>
        <translation>Mobile number given wrongly.</translation>
    </message>
    <message>
        <source>Die Mobilfunknummer %1 wurde falsch angegeben. </source>
        <translation>The mobile number %1 was given wrongly. </translation>
    </message>
</context>
<context>
    <name>ImportThread</name>
    <message>
        <source>Fehler beim Einlesen von Zeile %1 der Datei %2: 

</source>
        <translation>Error while reading line %1 of the file %2: 

</translation>
    </message>
    <message>
        <source>Fehler beim Einlesen der Datei %1: 

</source>
        <translation>Error while reading the file %1: 

</translation>
    </message>
    <message>
        <source>

Daher konnten die Daten NICHT importiert werden.Bitte beheben Sie den Fehler und versuchen Sie es nochmals.</source>
        <translation>

Therefore the data could NOT be imported.Please correct the fault and try again.</translation>
    </message>
    <message>
        <source>Fehler beim Anmelden.</source>
        <translation>Error while logging in.</translation>
    </message>
    <message>
        <source>Die Verbindung zur Datenbank konnte nicht hergestellt werden.</source>
        <translation>The connection to the database could not be made.</translation>
    </message>
    <message>
        <source>Interner Fehler</source>
        <translation>Internal error</translation>
    </message>
    <message>
        <source>Unbekannter Fehler</source>
        <translation>Unknown error</translation>
    </message>
</context>
<context>
    <name>JuriertBeiBearbeitenDialog</name>
    <message>
        <source>S&amp;chliessen</source>
        <translation>C&amp;lose</translation>
    </message>
    <message>
        <source>Anlegen</source>
        <translation>Create</translation>
    </message>
    <message>
        <source>Juroren-Zuordnung Ansehen</source>
        <translation>View juror assignment</translation>
    </message>
    <message>
        <source>Juroren-Zuordnung Bearbeiten</source>
        <translation>Edit juror assignment</translation>
    </message>
</context>
<context>
    <name>JuriertBeiBearbeitenWidget</name>
    <message>
        <source>Wertet in allen Sparten</source>
        <translation>Judges all categories</translation>
    </message>
</context>
<context>
    <name>JuriertBeiListe</name>
    <message>
        <source>Art</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Vorname</source>
        <translation>First name</translation>
    </message>
    <message>
        <source>Nachname</source>
        <translation>Last name</translation>
    </message>
    <message>
        <source>Ort</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>Staat</source>
        <translation>Country</translation>
    </message>
    <message>
        <source>Sparten</source>
        <translation>Categories</translation>
    </message>
    <message>
        <source>Hat Tastatur</source>
        <translation>Has keypad</translation>
    </message>
</context>
<context>
    <name>JuriertBeiSpartenWidget</name>
    <message>
        <source>Hi&amp;nzufuegen</source>
        <translation>A&amp;dd</translation>
    </message>
    <message>
        <source>&amp;Ansehen</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Loeschen</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Zuordnung schon vorhanden</source>
        <translation>Assignment already exists</translation>
    </message>
    <message>
        <source>Die Sparte ist dem Juror bereits zugeordnet.</source>
        <translation>The category is already assigned to the juror.</translation>
    </message>
</context>
<context>
    <name>JurorBearbeitenDialog</name>
    <message>
        <source>Neuen externen Juror anlegen</source>
        <translation>Create new external juror</translation>
    </message>
    <message>
        <source>Informationen zum externen Juror</source>
        <translation>External juror information</translation>
    </message>
    <message>
        <source>Externen Juror bearbeiten</source>
        <translation>Edit external juror</translation>
    </message>
    <message>
        <source>Neuen Juror &amp;speichern</source>
        <translation>&amp;Save new juror</translation>
    </message>
    <message>
        <source>Personendaten</source>
        <translation>Personal data</translation>
    </message>
    <message>
        <source>Nummer</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Adresse und Erreichbarkeit</source>
        <translation>Address and contact</translation>
    </message>
    <message>
        <source>Geburtsdatum nicht korrekt angegeben</source>
        <translation>Date of birth not given correctly</translation>
    </message>
    <message>
        <source>Der als Geburtsdatum angegebene Text %1 ist kein korrektes Datum. 

Datumsangaben muessen in der Form dd.mm.yyyy getaetigt werden.</source>
        <translation>The text %1 given as date of birth is not a valid date. 

Dates must be given in the form dd.mm.yyyy.</translation>
    </message>
    <message>
        <source>Nummer nicht angegeben</source>
        <translation>Number not given</translation>
    </message>
    <message>
        <source>Das Feld Nummer muss ausgefuellt sein.  Normalerweise geschieht das automatisch beim Anlegen des Externen Jurors.</source>
        <translation>The field Number must be filled in.  Normally this happens automatically when the external juror is created.</translation>
    </message>
    <message>
        <source>Nummer schon vergeben</source>
        <translation>Number already taken</translation>
    </message>
    <message>
        <source>Es gibt schon einen Juror mit dieser Nummer.  Bitte waehlen Sie eine andere.</source>
        <translation>There is already a juror with this number.  Please choose another one.</translation>
    </message>
</context>
<context>
    <name>JurorHinzufuegenDialog</name>
    <message>
        <source>Juror hinzufuegen</source>
        <translation>Add juror</translation>
    </message>
    <message>
        <source>Suche nach vorhandenen Mitgliedern und externen Juroren</source>
        <translation>Search for existing members and external jurors</translation>
    </message>
    <message>
        <source>Gefundene Mitglieder</source>
        <translation>Members found</translation>
    </message>
    <message>
        <source>Gefundene externe Juroren</source>
        <translation>External jurors found</translation>
    </message>
    <message>
        <source>Aus&amp;waehlen</source>
        <translation>C&amp;hoose</translation>
    </message>
    <message>
        <source>Abbre&amp;chen</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>JurorSuchenWidget</name>
    <message>
        <source>&amp;Suchen</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <source>Felder &amp;zuruecksetzen</source>
        <translation>&amp;Reset fields</translation>
    </message>
</context>
<context>
    <name>KonfigurationWidgetFactory</name>
    <message>
        <source>Berechtigungsmodus</source>
        <translation>Permission mode</translation>
    </message>
</context>
<context>
    <name>Kontextzeile</name>
    <message>
        <source>Verbindung mit Benutzer %1 zu %2</source>
        <translation>Connected as user %1 to %2</translation>
    </message>
    <message>
        <source>Kein Verein ausgewaehlt</source>
        <translation>No club selected</translation>
    </message>
    <message>
        <source>Aktueller Verein: </source>
        <translation>Current club: </translation>
    </message>
    <message>
        <source>Verein ohne Vereinsnamen</source>
        <translation>Club without a name</translation>
    </message>
    <message>
        <source>Status: </source>
        <translation>Status: </translation>
    </message>
</context>
<context>
    <name>LogBrowser</name>
    <message>
        <source>&amp;Ansehen</source>
        <translation>&amp;View</translation>
    </message>
</context>
<context>
    <name>LogEintragViewer</name>
    <message>
        <source>&amp;Erster Eintrag</source>
        <translation>&amp;First entry</translation>
    </message>
    <message>
        <source>Zehn Eintraege &amp;zurueck</source>
        <translation>Ten entries &amp;back</translation>
    </message>
    <message>
        <source>&amp;Vorheriger Eintrag</source>
        <translation>&amp;Previous entry</translation>
    </message>
    <message>
        <source>&amp;Session Ansehen</source>
        <translation>View &amp;session</translation>
    </message>
    <message>
        <source>&amp;Letzter Eintrag</source>
        <translation>&amp;Last entry</translation>
    </message>
    <message>
        <source>&amp;Naechster Eintrag</source>
        <translation>&amp;Next entry</translation>
    </message>
    <message>
        <source>S&amp;chliessen</source>
        <translation>C&amp;lose</translation>
    </message>
</context>
<context>
    <name>LogRegelTab</name>
    <message>
        <source>Neue Einstellungen anlegen</source>
        <translation>Create new settings</translation>
    </message>
    <message>
        <source>Informationen zur Einstellung</source>
        <translation>Settings information</translation>
    </message>
    <message>
        <source>Einstellungen bearbeiten</source>
        <translation>Edit settings</translation>
    </message>
    <message>
        <source>Neue Einstellungen &amp;speichern</source>
        <translation>&amp;Save new settings</translation>
    </message>
    <message>
        <source>Hi&amp;nzufuegen</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>&amp;Bearbeiten</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Loeschen</source>
        <translation>&amp;Delete</translation>
    </message>
</context>
<context>
    <name>LogSettingsAdminDialog</name>
    <message>
        <source>Log-Einstellungen</source>
        <translation>Log settings</translation>
    </message>
</context>
<context>
    <name>LogSuchFormular</name>
    <message>
        <source>Session &amp;Waehlen</source>
        <translation>Choose se&amp;ssion</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Session</translation>
    </message>
    <message>
        <source>&amp;Suchen</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <source>Suche &amp;zuruecksetzen</source>
        <translation>&amp;Reset search</translation>
    </message>
    <message>
        <source>&amp;Löschen</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Wirklich loeschen?</source>
        <translation>Really delete?</translation>
    </message>
    <message>
        <source>Wollen Sie wirklich gemaess der Selektion in den Suchfeldern %1 Logeintraege loeschen?  Bitte beachten Sie:

Falls keine Suchkriterien angegeben sind, werden ALLE Logeintraege geloescht.
Die Loeschung der Logeintraege kann NICHT RUECKGÄNGIG gemacht werden.</source>
        <translation>Do you really want to delete %1 log entries as selected by the search fields?  Please note:

If no search criteria are given, ALL log entries are deleted.
The deletion of the log entries CANNOT BE UNDONE.</translation>
    </message>
    <message>
        <source>Benutzer </source>
        <translation>User </translation>
    </message>
    <message>
        <source>(ohne Benutzername)</source>
        <translation>(without user name)</translation>
    </message>
    <message>
        <source>(ohne Rechnername)</source>
        <translation>(without host name)</translation>
    </message>
    <message>
        <source>(ohne Beginn-Zeitstempel)</source>
        <translation>(without start time stamp)</translation>
    </message>
</context>
<context>
    <name>LogTabFenster</name>
    <message>
        <source>&amp;Ereignisse</source>
        <translation>&amp;Events</translation>
    </message>
    <message>
        <source>&amp;Datenbankzugriffe</source>
        <translation>&amp;Database accesses</translation>
    </message>
    <message>
        <source>S&amp;chliessen</source>
        <translation>C&amp;lose</translation>
    </message>
</context>
<context>
    <name>LogViewDialog</name>
    <message>
        <source>Log-Meldungen</source>
        <translation>Log messages</translation>
    </message>
</context>
<context>
    <name>LoginDialog</name>
    <message>
        <source>localhost</source>
        <translation>localhost</translation>
    </message>
    <message>
        <source>Anmeldung</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>&amp;Anmelden</source>
        <translation>&amp;Log in</translation>
    </message>
    <message>
        <source>Abbre&amp;chen</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Benutzer nicht registriert</source>
        <translation>User not registered</translation>
    </message>
    <message>
        <source>Ein solcher Benutzer ist nicht registriert.  Bitte pruefen Sie, ob Sie sich mit dem richtigen, korrekt geschriebenen Benutzernamen angemeldet haben.

Falls dies eine lokale Installation ist, koennen Sie sich ggf. als root-Benutzer (Administrator) anmelden und den gewuenschten Benutzer ueber das Administrationsmenu anlegen.  Falls Sie sich ueber das Netz bei einer zentralen Installation anmelden wollen, kontaktieren Sie bitte ggf. den dortigen Administrator.</source>
        <translation>No such user is registered.  Please check that you logged in with the right user name, spelt correctly.

If this is a local installation, you can log in as the root user (administrator) and create the user in the administration menu.  If you want to log in to a central installation over the network, please contact its administrator.</translation>
    </message>
    <message>
        <source>Anmeldung nicht erlaubt</source>
        <translation>Login not allowed</translation>
    </message>
    <message>
        <source>Dieser Benutzer darf sich nicht an der GUI anmelden.  Eventuell ist fuer ihn nur der Webzugriff freigeschaltet.</source>
        <translation>This user may not log in to the GUI.  Perhaps only web access is enabled for this user.</translation>
    </message>
    <message>
        <source>Mirol</source>
        <translation>Mirol</translation>
    </message>
    <message>
        <source>Fehler beim Anmelden.</source>
        <translation>Login failed.</translation>
    </message>
    <message>
        <source>Ihre Anmeldung am System ist leider gescheitert. Haben Sie Ihren Benutzernamen und Ihr Passwort richtig geschrieben?</source>
        <translation>Unfortunately your login failed. Did you spell your user name and password correctly?</translation>
    </message>
    <message>
        <source>Ihre Anmeldung am System ist leider gescheitert. Es kam die folgende Fehlermeldung zurueck: 
 %1

Haben Sie Ihren Benutzernamen und Ihr Passwort richtig geschrieben?</source>
        <translation>Unfortunately your login failed. The following error message was returned: 
 %1

Did you spell your user name and password correctly?</translation>
    </message>
    <message>
        <source>&amp;Datei</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>E&amp;xport</source>
        <translation>E&amp;xport</translation>
    </message>
    <message>
        <source>&amp;Stammdaten</source>
        <translation>&amp;Master data</translation>
    </message>
    <message>
        <source>&amp;Verein</source>
        <translation>&amp;Club</translation>
    </message>
    <message>
        <source>&amp;Wettbewerb</source>
        <translation>C&amp;ompetition</translation>
    </message>
    <message>
        <source>&amp;Benutzer</source>
        <translation>&amp;User</translation>
    </message>
    <message>
        <source>&amp;Administration</source>
        <translation>&amp;Administration</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Datei auswaehlen, aus der Daten importiert werden sollen</source>
        <translation>Choose the file to import data from</translation>
    </message>
    <message>
        <source>Ggf. komprimierte CSV-Dateien (*.zip *.csv)</source>
        <translation>CSV files, possibly compressed (*.zip *.csv)</translation>
    </message>
    <message>
        <source>%1 Stunden, %2 Minuten, %3 Sekunden</source>
        <translation>%1 hours, %2 minutes, %3 seconds</translation>
    </message>
    <message>
        <source>%1 Minuten, %2 Sekunden</source>
        <translation>%1 minutes, %2 seconds</translation>
    </message>
    <message>
        <source>%1 Sekunden</source>
        <translation>%1 seconds</translation>
    </message>
    <message>
        <source>Loeschung abgebrochen</source>
        <translation>Deletion cancelled</translation>
    </message>
    <message>
        <source>Der Wettbewerb wird nicht geloescht.</source>
        <translation>The competition will not be deleted.</translation>
    </message>
    <message>
        <source>Wettbewerb wirklich loeschen?</source>
        <translation>Really delete the competition?</translation>
    </message>
    <message>
        <source>Moechten Sie den Wettbewerb mit der Nummer %1 und dem Namen %2 wirklich loeschen? 

 Falls Sie mit Ja antworten, werden die Wettbewerbsdaten zunaechst automatisch exportiert. Danach werden sie unwiderbringlich geloescht! </source>
        <translation>Do you really want to delete the competition with the number %1 and the name %2? 

 If you answer Yes, the competition data are exported automatically first. Then they are deleted irrevocably! </translation>
    </message>
    <message>
        <source>Bitte die exportierten Daten kontrollieren</source>
        <translation>Please check the exported data</translation>
    </message>
    <message>
        <source>Eine Sicherheitskopie des zu loeschenden Wettbewerbs wurde exportiert.Sie koennen diese jetzt auf Vollstaendigkeit pruefen.  Sie sollte aus einer zip-Datei bestehen, die in einer csv-Datei die Wettbewerbsdaten, sowie saemtliche Bilder des Wettbewerbs enthaelt.

Moechten Sie mit dem Loeschen fortfahren?</source>
        <translation>A safety copy of the competition to be deleted has been exported. You can now check it for completeness.  It should consist of a zip file that holds the competition data in a csv file and all pictures of the competition.

Do you want to continue with the deletion?</translation>
    </message>
    <message>
        <source>Loeschung erfolgreiche abgeschlossen</source>
        <translation>Deletion completed successfully</translation>
    </message>
    <message>
        <source>Der Wettbewerb wurde erfolgreich geloescht.</source>
        <translation>The competition was deleted successfully.</translation>
    </message>
    <message>
        <source>

Daher konnten die Daten NICHT exportiert werden.Bitte beheben Sie den Fehler und versuchen Sie es nochmals.</source>
        <translation>

Therefore the data could NOT be exported.Please correct the error and try again.</translation>
    </message>
    <message>
        <source>Datei auswaehlen, in die exportiert werden soll</source>
        <translation>Choose the file to export into</translation>
    </message>
    <message>
        <source>CSV-Dateien (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <source>Fehler beim Exportieren in die Datei %1: 

</source>
        <translation>Error while exporting into the file %1: 

</translation>
    </message>
    <message>
        <source>Export erfolgreich beendet</source>
        <translation>Export finished successfully</translation>
    </message>
    <message>
        <source>Der Export wurde erfolgreich beendet.</source>
        <translation>The export finished successfully.</translation>
    </message>
    <message>
        <source>Der Export wurde erfolgreich beendet.

Dauer: %1</source>
        <translation>The export finished successfully.

Duration: %1</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Der Menupunkt Exportiere Technische Daten exportiert interne Systemdaten wie Logeintraege. Falls Sie Daten in eine im Zuge einer Neuinstallation neu angelegte Mirol-Datenbank uebertragen wollen, ist meist Exportiere Fachliche Daten der fuer diesen Zweck angemessene Menupunkt.

 Wollen Sie fortfahren?</source>
        <translation>The menu entry Export technical data exports internal system data such as log entries. If you want to move data into a Mirol database newly created for a new installation, Export business data is usually the right menu entry for that.

 Do you want to continue?</translation>
    </message>
    <message>
        <source>Der Menupunkt Exportiere Alle Daten exportiert auch interne Systemdaten wie Logeintraege. Falls Sie Daten in eine im Zuge einer Neuinstallation neu angelegte Mirol-Datenbank uebertragen wollen, ist meist Exportiere Fachliche Daten der fuer diesen Zweck angemessene Menupunkt.

 Wollen Sie fortfahren?</source>
        <translation>The menu entry Export all data also exports internal system data such as log entries. If you want to move data into a Mirol database newly created for a new installation, Export business data is usually the right menu entry for that.

 Do you want to continue?</translation>
    </message>
    <message>
        <source>Lese Metainformationen zur Importdatei</source>
        <translation>Reading the meta information of the import file</translation>
    </message>
    <message>
        <source>Rueckfrage</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>

Mirol kann versuchen, die Datei trotzdem zu importieren.  Da Importdateien mit veraltetem Datenformat nicht unbegrenzt unterstuetzt werden, koennte es dabei zu Fehlermeldungen kommen.  Falls dies der Fall ist, wenden Sie sich bitte an den Administrator. 

Wollen Sie mit dem Import fortfahren?</source>
        <translation>

Mirol can try to import the file anyway.  Since import files of an outdated data format are not supported indefinitely, errors may be reported.  If so, please contact the administrator. 

Do you want to go on with the import?</translation>
    </message>
    <message>
        <source>Fehler beim Import.  Der Import wurde abgebrochen.  Dauer: %1. 

Grund: 

</source>
        <translation>Error during the import.  The import was aborted.  Duration: %1. 

Reason: 

</translation>
    </message>
    <message>
        <source>Import erfolgreich beendet</source>
        <translation>Import finished successfully</translation>
    </message>
    <message>
        <source>Import erfolgreich beendet.  Es wurden %1 Datensaetze importiert.
Dauer: %2</source>
        <translation>Import finished successfully.  %1 records were imported.
Duration: %2</translation>
    </message>
    <message>
        <source>Interner Fehler</source>
        <translation>Internal error</translation>
    </message>
    <message>
        <source>Keine eindeutige Benutzer-Instanz gefunden</source>
        <translation>No unique user instance found</translation>
    </message>
</context>
<context>
    <name>MirolApplication</name>
    <message>
        <source>Zu wenig Arbeitsspeicher</source>
        <translation>Not enough memory</translation>
    </message>
    <message>
        <source>Der Arbeitsspeicher reichte nicht aus, um eine Aktion abzuschliessen; sie wurde abgebrochen.  Schliessen Sie andere Programme, bevor Sie sie wiederholen.</source>
        <translation>The memory did not suffice to complete an action; it was cancelled.  Close other programs before you repeat it.</translation>
    </message>
</context>
<context>
    <name>MitgliedAttributeWidgetFactory</name>
    <message>
        <source>Verein</source>
        <translation>Club</translation>
    </message>
    <message>
        <source>&amp;Verein waehlen</source>
        <translation>Choose &amp;club</translation>
    </message>
    <message>
        <source>Gesamte Mitgliedsnummer</source>
        <translation>Full member number</translation>
    </message>
    <message>
        <source>Vereinsinterne Nummer</source>
        <translation>Number within the club</translation>
    </message>
    <message>
        <source>&amp;Nummer vorschlagen</source>
        <translation>Propose &amp;number</translation>
    </message>
    <message>
        <source>Mitgliedsart</source>
        <translation>Kind of membership</translation>
    </message>
    <message>
        <source>Jugend</source>
        <translation>Youth</translation>
    </message>
    <message>
        <source>Datum Eintritt</source>
        <translation>Date joined</translation>
    </message>
    <message>
        <source>Datum Austritt</source>
        <translation>Date left</translation>
    </message>
    <message>
        <source>Beitrag bezahlt bis</source>
        <translation>Fee paid until</translation>
    </message>
    <message>
        <source>Aktuelles &amp;Jahr eintragen</source>
        <translation>Current &amp;year</translation>
    </message>
    <message>
        <source>Anrede</source>
        <translation>Salutation</translation>
    </message>
    <message>
        <source>Titel</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Vorname</source>
        <translation>First name</translation>
    </message>
    <message>
        <source>Nachname</source>
        <translation>Last name</translation>
    </message>
    <message>
        <source>Geburtsdatum</source>
        <translation>Date of birth</translation>
    </message>
    <message>
        <source>Strasse und Hausnummer</source>
        <translation>Street and number</translation>
    </message>
    <message>
        <source>PLZ</source>
        <translation>Postcode</translation>
    </message>
    <message>
        <source>Ort</source>
        <translation>Town</translation>
    </message>
    <message>
        <source>Staat</source>
        <translation>Country</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>Homepage</translation>
    </message>
    <message>
        <source>Telefon</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>Mobil</source>
        <translation>Mobile</translation>
    </message>
    <message>
        <source>Skype</source>
        <translation>Skype</translation>
    </message>
    <message>
        <source>Art</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Verleihungsdatum</source>
        <translation>Date awarded</translation>
    </message>
    <message>
        <source>Höchster Titel</source>
        <translation>Highest title</translation>
    </message>
    <message>
        <source>Ausgetretene Mitglieder ausblenden</source>
        <translation>Hide members who left</translation>
    </message>
</context>
<context>
    <name>MitgliedBearbeitenDialog</name>
    <message>
        <source>Mitglied anlegen</source>
        <translation>New member</translation>
    </message>
    <message>
        <source>Mitglied ansehen</source>
        <translation>View member</translation>
    </message>
    <message>
        <source>Mitglied bearbeiten</source>
        <translation>Edit member</translation>
    </message>
    <message>
        <source>Mitglied &amp;speichern</source>
        <translation>&amp;Save member</translation>
    </message>
    <message>
        <source>&amp;Mitgliedsdaten</source>
        <translation>&amp;Member data</translation>
    </message>
    <message>
        <source>&amp;Titel</source>
        <translation>&amp;Titles</translation>
    </message>
    <message>
        <source>&amp;Web-Benutzer</source>
        <translation>&amp;Web user</translation>
    </message>
    <message>
        <source>Wirklich abbrechen?</source>
        <translation>Really cancel?</translation>
    </message>
    <message>
        <source>Wollen Sie wirklich abbrechen?

Bitte beachten Sie, dass dadurch insbesondere alle im Reiter Titel getaetigten Aenderungen verloren gehen.</source>
        <translation>Do you really want to cancel?

Please note that this loses in particular every change made on the Titles tab.</translation>
    </message>
    <message>
        <source>Kein Verein ausgewaehlt</source>
        <translation>No club chosen</translation>
    </message>
    <message>
        <source>Bitte waehlen Sie einen Verein fuer das Mitglied aus.</source>
        <translation>Please choose a club for the member.</translation>
    </message>
    <message>
        <source>Vereinsinterne Nummer schon vergeben</source>
        <translation>Number within the club already taken</translation>
    </message>
    <message>
        <source>Bitte waehlen Sie eine andere Nummer aus, oder lassen Sie sich eine noch freie vorschlagen.</source>
        <translation>Please choose another number, or have a free one proposed.</translation>
    </message>
    <message>
        <source>Vereinsinterne Nummer nicht angegeben</source>
        <translation>Number within the club missing</translation>
    </message>
    <message>
        <source>Bitte geben Sie eine Mitgliedsnummer an, die innerhalb des Vereins eindeutig ist. </source>
        <translation>Please enter a member number that is unique within the club. </translation>
    </message>
    <message>
        <source>Mitgliedsart nicht angegeben</source>
        <translation>Kind of membership missing</translation>
    </message>
    <message>
        <source>Bitte geben Sie eine Mitgliedsart an</source>
        <translation>Please choose a kind of membership</translation>
    </message>
    <message>
        <source>Mitgliedsnummer zu lang</source>
        <translation>Member number too long</translation>
    </message>
    <message>
        <source>Der vereinsinterne Teil der Mitgliedsnummer darf bei Club-, Landesverbands- und Dachverbandsmitgliedern hoechstens drei Stellen umfassen.

Bitte korrigieren Sie die Mitgliedsnummer.</source>
        <translation>For club, regional and umbrella association members the part of the member number within the club may have at most three characters.

Please correct the member number.</translation>
    </message>
    <message>
        <source>Mailadresse nicht korrekt angegeben.</source>
        <translation>E-mail address not valid.</translation>
    </message>
    <message>
        <source>Die Mailadresse muss ein @-Zeichen enthalten.</source>
        <translation>The e-mail address must contain an @ sign.</translation>
    </message>
    <message>
        <source>Geburtsdatum nicht korrekt angegeben</source>
        <translation>Date of birth not valid</translation>
    </message>
    <message>
        <source>Der als Geburtsdatum angegebene Text %1 ist kein korrektes Datum. 

Datumsangaben muessen in der Form dd.mm.yyyy getaetigt werden.</source>
        <translation>The text %1 given as date of birth is no valid date. 

Dates must be given in the form dd.mm.yyyy.</translation>
    </message>
    <message>
        <source>Eintrittsdatum nicht korrekt angegeben</source>
        <translation>Date joined not valid</translation>
    </message>
    <message>
        <source>Der als Eintrittsdatum angegebene Text %1 ist kein korrektes Datum. 

Datumsangaben muessen in der Form dd.mm.yyyy getaetigt werden.</source>
        <translation>The text %1 given as date joined is no valid date. 

Dates must be given in the form dd.mm.yyyy.</translation>
    </message>
    <message>
        <source>Austrittsdatum nicht korrekt angegeben</source>
        <translation>Date left not valid</translation>
    </message>
    <message>
        <source>Der als Austrittsdatum angegebene Text %1 ist kein korrektes Datum. 

Datumsangaben muessen in der Form dd.mm.yyyy getaetigt werden.</source>
        <translation>The text %1 given as date left is no valid date. 

Dates must be given in the form dd.mm.yyyy.</translation>
    </message>
    <message>
        <source>Beitrag bezahlt bis nicht korrekt angegeben</source>
        <translation>Fee paid until not valid</translation>
    </message>
    <message>
        <source>Der im Feld Beitrag bezahlt bis angegebene Text %1 ist kein korrektes Datum. 

Datumsangaben muessen in der Form dd.mm.yyyy getaetigt werden.</source>
        <translation>The text %1 in the field fee paid until is no valid date. 

Dates must be given in the form dd.mm.yyyy.</translation>
    </message>
</context>
<context>
    <name>MitgliedBearbeitenWidget</name>
    <message>
        <source>Mitglied</source>
        <translation>Member</translation>
    </message>
    <message>
        <source>Mitgliedschaft</source>
        <translation>Membership</translation>
    </message>
    <message>
        <source>Adresse und Erreichbarkeit</source>
        <translation>Address and contact</translation>
    </message>
    <message>
        <source>Noch keine Mitgliedsart ausgewaehlt</source>
        <translation>No kind of membership chosen yet</translation>
    </message>
    <message>
        <source>Bitte waehlen Sie zunaechst eine Mitgliedsart aus.</source>
        <translation>Please choose a kind of membership first.</translation>
    </message>
    <message>
        <source>Noch kein Verein ausgewaehlt</source>
        <translation>No club chosen yet</translation>
    </message>
    <message>
        <source>Bitte waehlen Sie zunaechst einen Verein aus.</source>
        <translation>Please choose a club first.</translation>
    </message>
</context>
<context>
    <name>MitgliedTitelWidget</name>
    <message>
        <source>&amp;Hinzufuegen</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>&amp;Bearbeiten</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Loeschen</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Wollen Sie den fotographischen Titel %1 des Mitglieds %2 %3 wirklich loeschen?</source>
        <translation>Do you really want to delete the photographic title %1 of the member %2 %3?</translation>
    </message>
    <message>
        <source>Titel wirklich loeschen?</source>
        <translation>Really delete the title?</translation>
    </message>
</context>
<context>
    <name>MitgliedWebWidget</name>
    <message>
        <source>Status Web-Benutzer</source>
        <translation>Web user status</translation>
    </message>
    <message>
        <source>Passwort gleich Geburtsdatum</source>
        <translation>password = date of birth</translation>
    </message>
    <message>
        <source>Passwort gleich Mitgliedsnr.</source>
        <translation>password = member no.</translation>
    </message>
    <message>
        <source>Web-Benutzer a&amp;nlegen
(Benutzername gleich Mitgliedsnr. und
%1)</source>
        <translation>Create web &amp;user
(user name = member no. and
%1)</translation>
    </message>
    <message>
        <source>Passwort 
 &amp;zuruecksetzen 
(%1)</source>
        <translation>&amp;Reset 
 password 
(%1)</translation>
    </message>
    <message>
        <source>Benutzer mit Benutzername %1 vorhanden.</source>
        <translation>User with user name %1 exists.</translation>
    </message>
    <message>
        <source>Kein Benutzer %1 vorhanden.</source>
        <translation>No user %1.</translation>
    </message>
    <message>
        <source>Web-Benutzer nicht angelegt</source>
        <translation>Web user not created</translation>
    </message>
    <message>
        <source>Es gibt schon einen Benutzer oder ein Datenbankkonto mit dem Namen %1, das nicht zu diesem Mitglied gehoert.</source>
        <translation>There already is a user or a database account named %1 that does not belong to this member.</translation>
    </message>
    <message>
        <source>Passwort zurueckgesetzt</source>
        <translation>Password reset</translation>
    </message>
    <message>
        <source>Das Passwort wurde erfolgreich zurueckgesetzt.</source>
        <translation>The password has been reset.</translation>
    </message>
</context>
<context>
    <name>MitgliederSucheDialog</name>
    <message>
        <source>Mitglied suchen</source>
        <translation>Find member</translation>
    </message>
    <message>
        <source>Gefundene Mitglieder, bitte eines davon auswaehlen</source>
        <translation>Members found, please choose one of them</translation>
    </message>
    <message>
        <source>Aus&amp;waehlen</source>
        <translation>C&amp;hoose</translation>
    </message>
    <message>
        <source>Abbre&amp;chen</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Mitglied auswaehlen</source>
        <translation>Choose member</translation>
    </message>
</context>
<context>
    <name>Mitgliederliste</name>
    <message>
        <source>Mitgliedsnummer</source>
        <translation>Member number</translation>
    </message>
    <message>
        <source>Vorname</source>
        <translation>First name</translation>
    </message>
    <message>
        <source>Nachname</source>
        <translation>Last name</translation>
    </message>
    <message>
        <source>Mitgliedsart</source>
        <translation>Kind of membership</translation>
    </message>
    <message>
        <source>Jugend</source>
        <translation>Youth</translation>
    </message>
    <message>
        <source>Geburtsdatum</source>
        <translation>Date of birth</translation>
    </message>
    <message>
        <source>Beitrag bezahlt bis</source>
        <translation>Fee paid until</translation>
    </message>
</context>
<context>
    <name>Mitgliedersuche</name>
    <message>
        <source>&amp;Suchen</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <source>Felder &amp;zuruecksetzen</source>
        <translation>&amp;Reset fields</translation>
    </message>
</context>
<context>
    <name>Mitgliederverwaltung</name>
    <message>
        <source>Mitglieder&amp;suche</source>
        <translation>Member &amp;search</translation>
    </message>
    <message>
        <source>Moeglicherweise durch Neu, Bearbeiten oder Loeschen veraendertes Suchergebnis</source>
        <translation>Search result, possibly changed by New, Edit or Delete</translation>
    </message>
    <message>
        <source>&amp;Neu</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>&amp;Ansehen</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Bearbeiten</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>Adress&amp;daten speichern</source>
        <translation>Save &amp;addresses</translation>
    </message>
    <message>
        <source>&amp;Loeschen</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>S&amp;chliessen</source>
        <translation>C&amp;lose</translation>
    </message>
    <message>
        <source>Mitgliederverwaltung</source>
        <translation>Member administration</translation>
    </message>
    <message>
        <source>(ohne Benutzername)</source>
        <translation>(without user name)</translation>
    </message>
    <message>
        <source>Loeschen nicht moeglich</source>
        <translation>Cannot delete</translation>
    </message>
    <message>
        <source>Das Mitglied %1 %2 kann nicht geloescht werden. Es ist als Mitglied des Benutzers %3 eingetragen.  Daher muss zunaechst diese Verknuepfung ueber die Benutzerverwaltung geloest oder der Benutzer geloescht werden.</source>
        <translation>The member %1 %2 cannot be deleted. It is recorded as the member of the user %3.  So first that link must be removed in the user administration, or the user deleted.</translation>
    </message>
    <message>
        <source>Das Mitglied %1 %2 kann nicht geloescht werden. Es ist im Wettbewerb %3 mit der Nummer %4 entweder als Teilnehmer oder als Juror taetig (gewesen).</source>
        <translation>The member %1 %2 cannot be deleted. It is (or was) a participant or juror in the competition %3 with the number %4.</translation>
    </message>
    <message>
        <source>Wollen Sie das Mitglied mit dem Namen %1 %2 wirklich loeschen? 

Wenn Sie mit Ja antworten, werden das Mitglied und seine fotographischen Titel geloescht.</source>
        <translation>Do you really want to delete the member named %1 %2? 

If you answer Yes, the member and its photographic titles are deleted.</translation>
    </message>
    <message>
        <source>Mitglied wirklich loeschen?</source>
        <translation>Really delete the member?</translation>
    </message>
    <message>
        <source>Fehler beim Export: 

</source>
        <translation>Error during the export: 

</translation>
    </message>
    <message>
        <source>

Daher konnten die Daten NICHT gespeichert werden.Bitte beheben Sie den Fehler und versuchen Sie es nochmals.</source>
        <translation>

So the data could NOT be saved.Please remove the cause and try again.</translation>
    </message>
    <message>
        <source>Daten erfolgreich gespeichert</source>
        <translation>Data saved</translation>
    </message>
    <message>
        <source>Die Adressdaten wurden erfolgreich gespeichert.</source>
        <translation>The addresses have been saved.</translation>
    </message>
    <message>
        <source>%1 Mitglieder gefunden</source>
        <translation>%1 members found</translation>
    </message>
</context>
<context>
    <name>MitgliedsPruefer</name>
    <message>
        <source>Mussfeld nicht ausgefüllt</source>
        <translation>Mandatory field empty</translation>
    </message>
    <message>
        <source>Das Feld Mitgliedsnummer muss immer ausgefüllt werden.</source>
        <translation>The field member number must always be filled in.</translation>
    </message>
    <message>
        <source>Mitgliedsnummer bereits vorhanden</source>
        <translation>Member number already exists</translation>
    </message>
    <message>
        <source>Die Mitgliedsnummer, die Sie gerade vergeben wollen, gibt es bereits in der Datenbank.

  Bitte vergeben Sie eine andere Mitgliedsnummer.</source>
        <translation>The member number you are about to give already exists in the database.

  Please give another member number.</translation>
    </message>
    <message>
        <source>Format der Telefonnummer</source>
        <translation>Format of the phone number</translation>
    </message>
    <message>
        <source>Die Telefonnummer muss nach dem Muster +43-512-123456 aufgebaut sein</source>
        <translation>The phone number must follow the pattern +43-512-123456</translation>
    </message>
    <message>
        <source>Format der Mobilfunknummer</source>
        <translation>Format of the mobile number</translation>
    </message>
    <message>
        <source>Die Mobilfunknummer muss nach dem Muster +43-676-123456 aufgebaut sein</source>
        <translation>The mobile number must follow the pattern +43-676-123456</translation>
    </message>
    <message>
        <source>Mitgliedsnummer zu lang</source>
        <translation>Member number too long</translation>
    </message>
    <message>
        <source>Die gesamte Nummer darf hoechstens 20 Zeichen lang sein.</source>
        <translation>The full number may have at most 20 characters.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Binaerdaten zu gross</source>
        <translation>Binary data too large</translation>
    </message>
    <message>
        <source>Sie versuchen gerade, Binaerdaten der Groesse %1 Byte auf die Datenbank zu schreiben. Die Einstellung max_allowed_packet im Abschnitt [mysqld] der mysql-Konfigurationsdatei erlaubt aber nur maximal %2 Byte. 
 Die Konfigurationsdatei heisst my.ini oder my.cnf und befindet sich im MySQL-Installationsverzeichnis, beispielsweise unter C:\Programme\MySQL Server 51.  Sind beide Dateien vorhanden, so ist my.cnf relevant.  Ist keine vorhanden, legen Sie ggf. die Datei my.cnf an.Bitte passen Sie die Einstellung an, oder kontaktieren Sie den Administrator.</source>
        <translation>You are trying to write binary data of %1 bytes to the database. The setting max_allowed_packet in the section [mysqld] of the MySQL configuration file allows at most %2 bytes, however. 
 The configuration file is called my.ini or my.cnf and lies in the MySQL installation folder, for example C:\Programme\MySQL Server 51.  If both files exist, my.cnf applies.  If neither exists, create the file my.cnf.Please adjust the setting or contact the administrator.</translation>
    </message>
    <message>
        <source>Die Bilddatei &quot;%1&quot; (%2 Byte) wurde nicht gespeichert. </source>
        <translation>The picture file &quot;%1&quot; (%2 bytes) was not saved. </translation>
    </message>
    <message>
        <source>Auf einem MariaDB-Server erhoeht der Administrator die Grenze mit SET GLOBAL max_allowed_packet = 1073741824 (das gilt fuer jede danach geoeffnete Verbindung: melden Sie sich danach neu an) und dauerhaft mit der Zeile max_allowed_packet = 1G im Abschnitt [mysqld] der Optionsdatei des Servers.</source>
        <translation>On a MariaDB server the administrator raises the limit with SET GLOBAL max_allowed_packet = 1073741824 (this holds for every connection opened afterwards: log in again) and for good with the line max_allowed_packet = 1G in the section [mysqld] of the server's option file.</translation>
    </message>
    <message>
        <source>Datensatz nicht mehr vorhanden</source>
        <translation>Record no longer exists</translation>
    </message>
    <message>
        <source>Der Datensatz vom Typ %1 mit der ID %2 ist nicht mehr auf der Datenbank vorhanden.</source>
        <translation>The record of type %1 with the ID %2 no longer exists in the database.</translation>
    </message>
    <message>
        <source>Dem %1 wurde statt eines zu loeschenden Objekts ein leerer Zeiger uebergeben.  Bitte kontaktieren Sie ihren Administrator.</source>
        <translation>The %1 was given a null pointer instead of an object to delete.  Please contact your administrator.</translation>
    </message>
    <message>
        <source>Fehlende Berechtigungen</source>
        <translation>Missing permissions</translation>
    </message>
    <message>
        <source>Objekte vom Typ %1 konnten wegen fehlender Berechtigungen nicht gelesen werden.</source>
        <translation>Objects of type %1 could not be read for lack of permissions.</translation>
    </message>
    <message>
        <source>Keine Berechtigung.</source>
        <translation>No permission.</translation>
    </message>
    <message>
        <source>Sie haben keine Berechtigung, dieses Objekt vom Typ %1 auf die Datenbank zu schreiben.  Bitte pruefen Sie Ihre Berechtigungen.</source>
        <translation>You have no permission to write this object of type %1 to the database.  Please check your permissions.</translation>
    </message>
    <message>
        <source>Illegaler Attributpfad</source>
        <translation>Illegal attribute path</translation>
    </message>
    <message>
        <source>Dies ist ein interner Fehler.  Illegaler Attributpfad %1 im AttributePathController.  Bitte kontaktieren Sie ihren Administrator.</source>
        <translation>This is an internal error.  Illegal attribute path %1 in the AttributePathController.  Please contact your administrator.</translation>
    </message>
    <message>
        <source>Fehlerhaftes Berechtigungsobjekt</source>
        <translation>Faulty permission object</translation>
    </message>
    <message>
        <source>Interner Fehler: Es wurde versucht, ein Berechtigungsobjekt ohne Verein zu laden.</source>
        <translation>Internal error: an attempt was made to load a permission object without a club.</translation>
    </message>
    <message>
        <source>Fehler beim Anmelden.</source>
        <translation>Login failed.</translation>
    </message>
    <message>
        <source>Die Verbindung zur Datenbank auf %1 konnte nicht hergestellt werden.</source>
        <translation>The connection to the database on %1 could not be made.</translation>
    </message>
    <message>
        <source>Interner Fehler</source>
        <translation>Internal error</translation>
    </message>
    <message>
        <source>Unbekannter Fehler</source>
        <translation>Unknown error</translation>
    </message>
    <message>
        <source>Der Code %1 der Codeliste %2 fehlt in der Datenbank.  Bitte kontaktieren Sie ihren Administrator.</source>
        <translation>The code %1 of the code list %2 is missing in the database.  Please contact your administrator.</translation>
    </message>
    <message>
        <source>Die Datenbanktabelle, die Informationen ueber das Datenmodell bereitstellt hat hat einen fehlerhaften Inhalt.  Bitte kontaktieren Sie ihren Administrator.</source>
        <translation>The database table that holds the information about the data model has faulty contents.  Please contact your administrator.</translation>
    </message>
    <message>
        <source>Falsches Datenmodell</source>
        <translation>Wrong data model</translation>
    </message>
    <message>
        <source>Die vorliegende Programmversion benoetigt ein Datenmodell der Version %1, das auf der Datenbank vorliegende Datenmodell hat aber Version %2. Verwenden Sie eine veraltete Programmversion? 

Bitte kontaktieren Sie noetigenfalls Ihren Administrator.</source>
        <translation>This program version needs a data model of version %1, but the data model in the database has version %2. Are you using an outdated program version? 

If necessary, please contact your administrator.</translation>
    </message>
    <message>
        <source>Interner Datenbankfehler</source>
        <translation>Internal database error</translation>
    </message>
    <message>
        <source>Bei der Abfrage der MySQL-Einstellung %1 wurden %2 Werte zurückgegeben.  Erwartet wurde genau einer.</source>
        <translation>The query of the MySQL setting %1 returned %2 values.  Exactly one was expected.</translation>
    </message>
    <message>
        <source>Es ist ein interner Datenbankfehler aufgetreten: 

</source>
        <translation>An internal database error occurred: 

</translation>
    </message>
    <message>
        <source>

Bitte kontaktieren Sie den Administrator.</source>
        <translation>

Please contact the administrator.</translation>
    </message>
    <message>
        <source>Zeitstempel koennen als Datum dd.MM.yyyy, als Datum mit minutengenauer Zeit dd.MM.yyyy hh.mm, oder mit sekundengenauer Zeit dd.MM.yyyy hh.mm.ss eingegeben werden.  Fuehrende Nullen beim Datum duerfen weggelassen werden, statt dem Punkt bei der Zeit darf auch ein Doppelpunkt geschrieben werden.</source>
        <translation>Time stamps can be entered as a date dd.MM.yyyy, as a date with a time to the minute dd.MM.yyyy hh.mm, or with a time to the second dd.MM.yyyy hh.mm.ss.  Leading zeros of the date may be left out, and a colon may be written instead of the point in the time.</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Ein Teil der Aenderungen ist fehlgeschlagen, daher wurde keine davon gespeichert.</source>
        <translation>Part of the changes failed, so none of them was stored.</translation>
    </message>
    <message>
        <source>Eine Anweisung zur Benutzerverwaltung kann nicht innerhalb einer Transaktion ausgefuehrt werden, da der Server sie sofort festschreibt.</source>
        <translation>A user administration statement cannot run inside a transaction, since the server commits it at once.</translation>
    </message>
    <message>
        <source>Root darf nicht geloescht werden</source>
        <translation>Root must not be deleted</translation>
    </message>
    <message>
        <source>Der root-Benutzer kann nicht geloescht werden.</source>
        <translation>The root user cannot be deleted.</translation>
    </message>
    <message>
        <source>Ungueltiger Benutzername</source>
        <translation>Invalid user name</translation>
    </message>
    <message>
        <source>Der Benutzername %1 ist fuer ein Datenbankkonto nicht erlaubt.  Erlaubt sind 1 bis 50 Buchstaben, Ziffern und _.</source>
        <translation>The user name %1 is not allowed for a database account.  Allowed are 1 to 50 letters, digits and _.</translation>
    </message>
    <message>
        <source>Ein Benutzer, der nicht gespeichert ist, kann nicht geloescht werden.</source>
        <translation>A user who has not been saved cannot be deleted.</translation>
    </message>
    <message>
        <source>Fehler beim Exportieren in die Datei %1: 

</source>
        <translation>Error while exporting into the file %1: 

</translation>
    </message>
    <message>
        <source>

Daher konnten die Daten NICHT exportiert werden.Bitte beheben Sie den Fehler und versuchen Sie es nochmals.</source>
        <translation>

The data could therefore NOT be exported. Please correct the error and try again.</translation>
    </message>
    <message>
        <source>Dateiformat nicht unterstuetzt</source>
        <translation>File format not supported</translation>
    </message>
    <message>
        <source>Es kann nur in die Dateiformate csv und zip exportiert werden.  Bitte waehlen Sie eine Datei aus, die entweder die Endung .csv oder die Endung .zip hat.</source>
        <translation>Exports can only be written as csv or zip files.  Please choose a file ending either in .csv or in .zip.</translation>
    </message>
    <message>
        <source>Dateiname fuer Export waehlen</source>
        <translation>Choose a file name for the export</translation>
    </message>
    <message>
        <source>Konnte temporaeres Verzeichnis nicht schreiben</source>
        <translation>Could not write the temporary directory</translation>
    </message>
    <message>
        <source>Der Versuch, im Verzeichnis %1 ein temporaeres Verzeichnis %2 anzulegen und darauf zuzugreifen ist gescheitert. 

Daher konnte die gewuenschte Aktion nicht ausgefuehrt werden.</source>
        <translation>Creating and entering a temporary directory %2 in the directory %1 failed. 

The requested action could therefore not be carried out.</translation>
    </message>
    <message>
        <source>Konnte nicht auf Verzeichnis zugreifen.</source>
        <translation>Could not access the directory.</translation>
    </message>
    <message>
        <source>Der Versuch auf das Basisverzeichnis von %1 zuzugreifen ist gescheitert. 

Daher konnte die gewuenschte Aktion nicht ausgefuehrt werden.</source>
        <translation>Accessing the base directory of %1 failed. 

The requested action could therefore not be carried out.</translation>
    </message>
    <message>
        <source>Datei nicht schreibbar</source>
        <translation>File not writable</translation>
    </message>
    <message>
        <source>Falsches Dateiformat</source>
        <translation>Wrong file format</translation>
    </message>
    <message>
        <source>Der Import aus dem Archivformat %1 wird nicht unterstuetzt.</source>
        <translation>Importing from the archive format %1 is not supported.</translation>
    </message>
    <message>
        <source>Mehrere csv-Dateien</source>
        <translation>Several csv files</translation>
    </message>
    <message>
        <source>Das zu importierende Archiv enthaelt mehrere csv-Dateien. Das ist nicht erlaubt.</source>
        <translation>The archive to import holds several csv files. That is not allowed.</translation>
    </message>
    <message>
        <source>Keine csv-Datei gefunden</source>
        <translation>No csv file found</translation>
    </message>
    <message>
        <source>Das zu importierende Archiv enthaelt anscheinend keine csv-Datei.</source>
        <translation>The archive to import seems to hold no csv file.</translation>
    </message>
    <message>
        <source>Der Export in das Archivformat %1 wird nicht unterstuetzt.</source>
        <translation>Exporting into the archive format %1 is not supported.</translation>
    </message>
    <message>
        <source>Fehler beim Ueberschreiben</source>
        <translation>Error while overwriting</translation>
    </message>
    <message>
        <source>Das bereits existierende Archiv %1 konnte nicht ueberschrieben werden.</source>
        <translation>The existing archive %1 could not be overwritten.</translation>
    </message>
    <message>
        <source>Kann Datei nicht öffnen.</source>
        <translation>Cannot open file.</translation>
    </message>
    <message>
        <source>Die temporäre Datei %1 konnte leider nicht geöffnet werden.</source>
        <translation>The temporary file %1 could not be opened.</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Beim Umgang mit dem Archiv ist folgender Fehler aufgetreten: %1

 Der Rueckgabewert war %2, der Fehlercode %3.</source>
        <translation>The following error occurred while handling the archive: %1

 The return value was %2, the error code %3.</translation>
    </message>
    <message>
        <source>Beim Umgang mit dem Archiv ist folgender Fehler aufgetreten: %1

 Der Fehlercode war %2.</source>
        <translation>The following error occurred while handling the archive: %1

 The error code was %2.</translation>
    </message>
    <message>
        <source>Spalte %1 beim internen Spaltentausch nicht gefunden.</source>
        <translation>Column %1 not found when replacing columns internally.</translation>
    </message>
    <message>
        <source>Konnte die Bildbewertung fuer das Bild %1 nicht dem Mitglied %2 %3 zuordnen.</source>
        <translation>Could not assign the score of the picture %1 to the member %2 %3.</translation>
    </message>
    <message>
        <source>%1*</source>
        <translation>%1*</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>CSV-Dateien *.csv</source>
        <translation>CSV files *.csv</translation>
    </message>
    <message>
        <source>ZIP-Archive *.zip</source>
        <translation>ZIP archives *.zip</translation>
    </message>
    <message>
        <source>Doppelter Dateiname</source>
        <translation>Duplicate file name</translation>
    </message>
    <message>
        <source>Zwei Teile des Exports wuerden in dieselbe Datei %1 geschrieben.</source>
        <translation>Two parts of the export would be written into the same file %1.</translation>
    </message>
    <message>
        <source>Erster Durchgang</source>
        <translation>First round</translation>
    </message>
    <message>
        <source>Zweiter Durchgang</source>
        <translation>Second round</translation>
    </message>
    <message>
        <source>(kein Vorname)</source>
        <translation>(no first name)</translation>
    </message>
    <message>
        <source>(kein Nachname)</source>
        <translation>(no last name)</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Einzelwertungen der Juroren in den Durchgaengen</source>
        <translation>Single scores of the jurors in the rounds</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>(keine Daten</source>
        <translation>(no data</translation>
    </message>
    <message>
        <source>Vereinsnummer zu lang</source>
        <translation>Club number too long</translation>
    </message>
    <message>
        <source>Verein nicht vorhanden</source>
        <translation>Club does not exist</translation>
    </message>
    <message>
        <source>Den Verein mit der Id %1, dem das Mitglied angehoert, gibt es nicht.  Ohne ihn werden die Mitgliedsnummern nicht berechnet.</source>
        <translation>The club with the id %1 that the member belongs to does not exist.  Without it the member numbers are not computed.</translation>
    </message>
    <message>
        <source>Beim Einfuegen in die Tabelle %1 wurden %2 statt %3 Zeilen geschrieben.</source>
        <translation>Inserting into table %1 wrote %2 rows instead of %3.</translation>
    </message>
    <message>
        <source>Entpacke das Archiv...  Bitte haben Sie Geduld, je nach Dateigroesse kann das einige Zeit dauern.</source>
        <translation>Unpacking the archive...  Please be patient, depending on the file size this may take a while.</translation>
    </message>
    <message>
        <source>tmp</source>
        <translation>tmp</translation>
    </message>
    <message>
        <source>Entpacke das Archiv...  Abgeschlossen.</source>
        <translation>Unpacking the archive...  Done.</translation>
    </message>
    <message>
        <source>Attribut nicht angegeben</source>
        <translation>Attribute not given</translation>
    </message>
    <message>
        <source>Im Datensatz in Zeile %1 ist fuer das Attribut %2  der Tabelle %3 kein Wert angegeben. Bitte geben Sie einen Wert an.</source>
        <translation>The record in line %1 gives no value for the attribute %2  of table %3. Please give a value.</translation>
    </message>
    <message>
        <source>Verweis nicht angegeben</source>
        <translation>Reference not given</translation>
    </message>
    <message>
        <source>Im Datensatz in Zeile %1 der Tabelle %2 fehlt ein Wert fuer den Verweis mit Praefix %3.

Der Zweck dieses Verweises ist es, eine Verbindung zu einer Zieltabelle herzustellen.  Dazu werden bestimmte Werte der Zieltabelle angegeben, anhand derer das Ziel eindeutig bestimmt wird.  Ein Verweis mit Namen a koennte beispielsweise in Spalten des Namens a.b und a.c ein Objekt der Zieltabelle referenzieren, das in den Attributen b bzw. c die angegebenen Werte besitzt.

Bitte fuellen Sie die entsprechende(n) Spalte(n) aus.</source>
        <translation>The record in line %1 of table %2 lacks a value for the reference with prefix %3.

A reference connects to a target table.  It names values of the target table by which the target is found uniquely.  A reference named a could, for example, refer in columns named a.b and a.c to an object of the target table that has the given values in its attributes b and c.

Please fill in the column(s).</translation>
    </message>
    <message>
        <source>Verein wirklich loeschen?</source>
        <translation>Really delete club?</translation>
    </message>
    <message>
        <source>Wollen Sie den Verein mit der Nummer %1 und dem Namen %2 wirklich loeschen? 

Falls Sie mit Ja antworten, wird er unwiderbringlich geloescht.</source>
        <translation>Do you really want to delete the club with the number %1 and the name %2? 

If you answer Yes, it is deleted irrevocably.</translation>
    </message>
    <message>
        <source>Noch Mitglieder vorhanden.</source>
        <translation>Members still present.</translation>
    </message>
    <message>
        <source>Dem Verein sind noch Mitglieder zugeordnet.  Daher kann er nicht geloescht werden.

Bitte ordnen Sie die Mitglieder zunaechst einem anderen Verein zu.</source>
        <translation>The club still has members.  Therefore it cannot be deleted.

Please assign the members to another club first.</translation>
    </message>
    <message>
        <source>Noch Wettbewerbe vorhanden.</source>
        <translation>Competitions still present.</translation>
    </message>
    <message>
        <source>Dem Verein sind noch Wettbewerbe zugeordnet.  Daher kann er nicht geloescht werden.

Bitte ordnen Sie die Wettbewerbe zunaechst einem anderen Verein zu.</source>
        <translation>The club still has competitions.  Therefore it cannot be deleted.

Please assign the competitions to another club first.</translation>
    </message>
    <message>
        <source>Noch untergeordnete Vereine vorhanden.</source>
        <translation>Subordinate clubs still present.</translation>
    </message>
    <message>
        <source>Der Verein ist anderen Vereinen noch als uebergeordneter Verein zugeordnet. Er kann daher nicht geloescht werden.

Bitte ordnen Sie den entsprechenden Vereinen zunaechst einen anderen Verein als uebergeordneten Verein zu.</source>
        <translation>The club is still the superior club of other clubs. It can therefore not be deleted.

Please give those clubs another superior club first.</translation>
    </message>
    <message>
        <source>Noch Ergebnisse vorhanden.</source>
        <translation>Results still present.</translation>
    </message>
    <message>
        <source>Dem Verein sind noch Wettbewerbsergebnisse zugeordnet.  Daher kann er nicht geloescht werden.</source>
        <translation>The club still has competition results.  Therefore it cannot be deleted.</translation>
    </message>
    <message>
        <source>Verein erfolgreich geloescht.</source>
        <translation>Club deleted successfully.</translation>
    </message>
    <message>
        <source>Der Verein mit der Nummer %1 und dem Namen %2 wurde erfolgreich geloescht.</source>
        <translation>The club with the number %1 and the name %2 was deleted successfully.</translation>
    </message>
    <message>
        <source>Fehler beim Export: 

</source>
        <translation>Error during export: 

</translation>
    </message>
    <message>
        <source>Kein root-Passwort konfiguriert</source>
        <translation>No root password configured</translation>
    </message>
    <message>
        <source>Setzen Sie CommandLine/rootPassword in %1 oder die Umgebungsvariable MIROL_ROOT_PASSWORD.</source>
        <translation>Set CommandLine/rootPassword in %1 or the environment variable MIROL_ROOT_PASSWORD.</translation>
    </message>
    <message>
        <source>Archiv statt CSV-Datei</source>
        <translation>Archive instead of a CSV file</translation>
    </message>
    <message>
        <source>Die Datei %1 ist ein ZIP-Archiv. Der Import von der Kommandozeile liest nur CSV-Dateien.

Bitte entpacken Sie das Archiv in ein eigenes Verzeichnis (z.B. mit &quot;unzip %1 -d Verzeichnis&quot;) und geben Sie mit -f die CSV-Datei daraus an; ihre Bilddateien muessen neben ihr liegen. Das Archiv selbst kann im Programm ueber &quot;Daten importieren&quot; im Menue &quot;Datei&quot; importiert werden.</source>
        <translation>The file %1 is a ZIP archive. The command-line import reads CSV files only.

Please unpack the archive into a directory of its own (e.g. with &quot;unzip %1 -d directory&quot;) and give the CSV file from it with -f; its picture files must lie beside it. The archive itself can be imported in the program through &quot;Import data&quot; in the menu &quot;File&quot;.</translation>
    </message>
    <message>
        <source>Unzulaessiger Eintrag im Archiv</source>
        <translation>Entry not allowed in the archive</translation>
    </message>
    <message>
        <source>Das Archiv enthaelt den Eintrag %1, der nicht entpackt wird: %2

Ein Archiv fuer den Import enthaelt die CSV-Datei und ihre Bilddateien ohne Ordner, wie der Export es schreibt. Es wurde nichts importiert.</source>
        <translation>The archive holds the entry %1, which is not unpacked: %2

An archive for the import holds the CSV file and its picture files without folders, as the export writes it. Nothing was imported.</translation>
    </message>
    <message>
        <source>Die Datei %1 aus dem Archiv konnte nicht in das temporaere Verzeichnis %2 geschrieben werden: %3

Es wurde nichts importiert.</source>
        <translation>The file %1 from the archive could not be written into the temporary directory %2: %3

Nothing was imported.</translation>
    </message>
    <message>
        <source>Er hat einen absoluten Pfad und wuerde ausserhalb des temporaeren Verzeichnisses geschrieben.</source>
        <translation>It has an absolute path and would be written outside the temporary directory.</translation>
    </message>
    <message>
        <source>Sein Pfad enthaelt &quot;..&quot; und fuehrt aus dem temporaeren Verzeichnis heraus.</source>
        <translation>Its path holds &quot;..&quot; and leads out of the temporary directory.</translation>
    </message>
    <message>
        <source>Er ist ein Verweis (Link) auf eine andere Datei.</source>
        <translation>It is a link to another file.</translation>
    </message>
    <message>
        <source>Er ist keine gewoehnliche Datei.</source>
        <translation>It is not an ordinary file.</translation>
    </message>
    <message>
        <source>Er liegt in einem Ordner des Archivs.</source>
        <translation>It lies in a folder of the archive.</translation>
    </message>
    <message>
        <source>Sein Name ist als Dateiname nicht erlaubt.</source>
        <translation>Its name is not allowed as a file name.</translation>
    </message>
    <message>
        <source>Ein Eintrag dieses Namens kommt im Archiv schon vorher vor.</source>
        <translation>An entry of this name comes earlier in the archive.</translation>
    </message>
    <message>
        <source>Ein anderer Import laeuft gerade. Warte hoechstens %1 Sekunden auf sein Ende...</source>
        <translation>Another import is running. Waiting at most %1 seconds for it to end...</translation>
    </message>
    <message>
        <source>Anderer Import laeuft</source>
        <translation>Another import is running</translation>
    </message>
    <message>
        <source>der Umgebungsvariablen %1</source>
        <translation>of the environment variable %1</translation>
    </message>
    <message>
        <source>der Einstellung %1 in %2</source>
        <translation>of the setting %1 in %2</translation>
    </message>
    <message>
        <source>Der Wert &quot;%1&quot; %2 ist keine ganze Zahl von 0 bis %3: ein Import wartet hoechstens %4 Sekunden auf das Ende eines anderen.</source>
        <translation>The value &quot;%1&quot; %2 is not a whole number from 0 to %3: an import waits at most %4 seconds for another one to end.</translation>
    </message>
    <message>
        <source>Gerade laeuft ein anderer Import in diese Datenbank, vom Datenbankbenutzer %1 auf dem Rechner %2.</source>
        <translation>Another import into this database is running right now, by the database user %1 on the computer %2.</translation>
    </message>
    <message>
        <source>Gerade laeuft ein anderer Import in diese Datenbank (von diesem oder einem anderen Rechner).</source>
        <translation>Another import into this database is running right now (from this or another computer).</translation>
    </message>
    <message>
        <source>Es wurde %1 Sekunden auf sein Ende gewartet.

Es wurde nichts importiert. Bitte versuchen Sie es spaeter nochmals.</source>
        <translation>The program waited %1 seconds for it to end.

Nothing was imported. Please try again later.</translation>
    </message>
    <message>
        <source>Eintrag im Archiv zu gross</source>
        <translation>Archive entry too large</translation>
    </message>
    <message>
        <source>Der Eintrag %1 des Archivs ist groesser als %2. So gross kann eine Bilddatei hoechstens sein: mehr nimmt die Datenbank nicht an (Einstellung max_allowed_packet des Servers). Gezaehlt wird das Bild so, wie es zur Datenbank geht: ein Byte, das dabei maskiert werden muss, zaehlt doppelt.

Bitte verkleinern Sie das Bild, oder bitten Sie den Administrator, max_allowed_packet zu erhoehen. Es wurde nichts importiert.</source>
        <translation>The archive's entry %1 is larger than %2. No picture file can be larger: the database takes no more (the server's setting max_allowed_packet). The picture is counted as it goes to the database: a byte that must be escaped on the way counts twice.

Please make the picture smaller, or ask the administrator to raise max_allowed_packet. Nothing was imported.</translation>
    </message>
    <message>
        <source>Archiv zu gross zum Entpacken</source>
        <translation>Archive too large to unpack</translation>
    </message>
    <message>
        <source>Das Archiv ist entpackt groesser als %1: beim Eintrag %2 wurde diese Grenze ueberschritten. So viel Platz ist neben dem Archiv frei, abzueglich einer Reserve fuer das System und den Import. Jede Datei belegt dort ganze Bloecke von %3 Byte, mindestens einen.

Bitte schaffen Sie dort Platz, oder legen Sie das Archiv auf ein Laufwerk mit mehr freiem Speicher. Es wurde nichts importiert.</source>
        <translation>Unpacked, the archive is larger than %1: the entry %2 passed this bound. That much room is free beside the archive, less a reserve for the system and the import. Each file takes whole blocks of %3 bytes there, at least one.

Please make room there, or put the archive on a drive with more free space. Nothing was imported.</translation>
    </message>
    <message>
        <source>%1 GB (%2 Byte)</source>
        <translation>%1 GB (%2 bytes)</translation>
    </message>
    <message>
        <source>%1 MB (%2 Byte)</source>
        <translation>%1 MB (%2 bytes)</translation>
    </message>
    <message>
        <source>%1 Byte</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>Die Datei %1 ist kein ZIP-Archiv: sie beginnt nicht wie eines. Importiert werden koennen CSV-Dateien und ZIP-Archive, die eine CSV-Datei und ihre Bilddateien enthalten.</source>
        <translation>The file %1 is no ZIP archive: it does not begin like one. CSV files can be imported, and ZIP archives holding a CSV file and its picture files.</translation>
    </message>
    <message>
        <source>CSV-Datei im Archiv zu gross</source>
        <translation>CSV file in the archive too large</translation>
    </message>
    <message>
        <source>Der Eintrag %1 des Archivs ist groesser als %2 und damit zu gross fuer den verfuegbaren Arbeitsspeicher: eine groessere CSV-Datei kann der Import nicht halten.

Schliessen Sie andere Programme oder importieren Sie die Datei auf einem Rechner mit mehr Arbeitsspeicher. Es wurde nichts importiert.</source>
        <translation>The archive entry %1 is larger than %2 and so too large for the memory available: the import cannot hold a larger CSV file.

Close other programs or import the file on a computer with more memory. Nothing was imported.</translation>
    </message>
    <message>
        <source>%1,%2 GB (%3 Byte)</source>
        <translation>%1.%2 GB (%3 bytes)</translation>
    </message>
    <message>
        <source>%1,%2 MB (%3 Byte)</source>
        <translation>%1.%2 MB (%3 bytes)</translation>
    </message>
    <message>
        <source>

Das Archiv ist beschaedigt: der Eintrag %1 laesst sich nicht entpacken. Es wurde nichts importiert.</source>
        <translation>

The archive is damaged: its entry %1 cannot be unpacked. Nothing was imported.</translation>
    </message>
</context>
<context>
    <name>QueryLogEditDialog</name>
    <message>
        <source>Art der Abfrage</source>
        <translation>Kind of query</translation>
    </message>
    <message>
        <source>Betroffene Entitaet</source>
        <translation>Entity concerned</translation>
    </message>
    <message>
        <source>Ausgabe auf Konsole</source>
        <translation>Output to console</translation>
    </message>
    <message>
        <source>Ausgabe in QueryLog-Tabelle</source>
        <translation>Output to QueryLog table</translation>
    </message>
</context>
<context>
    <name>QueryLogList</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Zeitstempel</source>
        <translation>Time stamp</translation>
    </message>
    <message>
        <source>Standort</source>
        <translation>Location</translation>
    </message>
    <message>
        <source># Datensaetze</source>
        <translation># Records</translation>
    </message>
    <message>
        <source>Tabellen</source>
        <translation>Tables</translation>
    </message>
    <message>
        <source>Abfrage</source>
        <translation>Query</translation>
    </message>
</context>
<context>
    <name>QueryLogSearchWidget</name>
    <message>
        <source>Bitte geben Sie eine gueltige Zahl ein, oder lassen Sie das Feld leer.</source>
        <translation>Please enter a valid number, or leave the field empty.</translation>
    </message>
    <message>
        <source>Von-Zeitstempel nicht korrekt eingegeben</source>
        <translation>From time stamp entered incorrectly</translation>
    </message>
    <message>
        <source>Der als Von-Zeitstempel angegebene Text %1 ist kein korrekter Zeitstempel. 

</source>
        <translation>The text %1 given as from time stamp is not a correct time stamp. 

</translation>
    </message>
    <message>
        <source>Bis-Zeitstempel nicht korrekt eingegeben</source>
        <translation>To time stamp entered incorrectly</translation>
    </message>
    <message>
        <source>Der als Bis-Zeitstempel angegebene Text %1 ist kein korrekter Zeitstempel. 

</source>
        <translation>The text %1 given as to time stamp is not a correct time stamp. 

</translation>
    </message>
    <message>
        <source>Anzahl Datensaetze Von ist keine Zahl</source>
        <translation>Number of records from is not a number</translation>
    </message>
    <message>
        <source>Anzahl Datensaetze Bis ist keine Zahl</source>
        <translation>Number of records to is not a number</translation>
    </message>
    <message>
        <source>Von-Id ist keine Zahl</source>
        <translation>From id is not a number</translation>
    </message>
    <message>
        <source>Bis-Id ist keine Zahl</source>
        <translation>To id is not a number</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Rechner</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Zeitstempel &gt;=</source>
        <translation>Time stamp &gt;=</translation>
    </message>
    <message>
        <source>und &lt;=</source>
        <translation>and &lt;=</translation>
    </message>
    <message>
        <source>Betroffene Tabellen</source>
        <translation>Tables concerned</translation>
    </message>
    <message>
        <source>Anzahl Datensaetze &gt;=</source>
        <translation>Number of records &gt;=</translation>
    </message>
    <message>
        <source>Infos</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>ID &gt;=</source>
        <translation>ID &gt;=</translation>
    </message>
    <message>
        <source>Abfrage</source>
        <translation>Query</translation>
    </message>
    <message>
        <source>Standort im Code</source>
        <translation>Location in code</translation>
    </message>
    <message>
        <source>Abfrageart</source>
        <translation>Kind of query</translation>
    </message>
</context>
<context>
    <name>QueryLogSettingsList</name>
    <message>
        <source>Art der Abfrage</source>
        <translation>Kind of query</translation>
    </message>
    <message>
        <source>Betroffene Entitaet</source>
        <translation>Entity concerned</translation>
    </message>
    <message>
        <source>Konsolenausgabe</source>
        <translation>Console output</translation>
    </message>
    <message>
        <source>Datenbank-Ausgabe</source>
        <translation>Database output</translation>
    </message>
</context>
<context>
    <name>QueryLogViewDialog</name>
    <message>
        <source>Logeintrag ansehen</source>
        <translation>View log entry</translation>
    </message>
    <message>
        <source>Zehn Eintraege v&amp;or</source>
        <translation>Ten entries f&amp;orward</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>Id</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Rechner</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Zeitstempel</source>
        <translation>Time stamp</translation>
    </message>
    <message>
        <source>Logeintrag importiert</source>
        <translation>Log entry imported</translation>
    </message>
    <message>
        <source>Abfrage-Art</source>
        <translation>Kind of query</translation>
    </message>
    <message>
        <source>Anzahl Datensaetze</source>
        <translation>Number of records</translation>
    </message>
    <message>
        <source>Code-Standort</source>
        <translation>Code location</translation>
    </message>
    <message>
        <source>Tabellen</source>
        <translation>Tables</translation>
    </message>
    <message>
        <source>Extra-Info</source>
        <translation>Extra info</translation>
    </message>
    <message>
        <source>Abfrage</source>
        <translation>Query</translation>
    </message>
</context>
<context>
    <name>SessionAdminDialog</name>
    <message>
        <source>S&amp;chliessen</source>
        <translation>C&amp;lose</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sessions</translation>
    </message>
</context>
<context>
    <name>SessionChooseDialog</name>
    <message>
        <source>Session auswaehlen</source>
        <translation>Choose session</translation>
    </message>
    <message>
        <source>Gefundene Sessions, bitte eine davon auswaehlen</source>
        <translation>Sessions found, please choose one of them</translation>
    </message>
    <message>
        <source>Aus&amp;waehlen</source>
        <translation>&amp;Select</translation>
    </message>
    <message>
        <source>&amp;Keine auswaehlen</source>
        <translation>&amp;None</translation>
    </message>
    <message>
        <source>Abbre&amp;chen</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>SessionList</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Gestartet</source>
        <translation>Started</translation>
    </message>
    <message>
        <source>Beendet</source>
        <translation>Ended</translation>
    </message>
    <message>
        <source>Benutzername</source>
        <translation>User name</translation>
    </message>
    <message>
        <source>Rechner</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Rueckgabewert</source>
        <translation>Return value</translation>
    </message>
</context>
<context>
    <name>SessionSearchWidget</name>
    <message>
        <source>Benutzer</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Start ab</source>
        <translation>Start from</translation>
    </message>
    <message>
        <source>bis</source>
        <translation>to</translation>
    </message>
    <message>
        <source>Ende ab</source>
        <translation>End from</translation>
    </message>
    <message>
        <source>ID &gt;=</source>
        <translation>ID &gt;=</translation>
    </message>
    <message>
        <source>und &lt;=</source>
        <translation>and &lt;=</translation>
    </message>
    <message>
        <source>Betriebssystem</source>
        <translation>Operating system</translation>
    </message>
    <message>
        <source>der Version</source>
        <translation>of version</translation>
    </message>
    <message>
        <source>Meldung</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Programmversion</source>
        <translation>Program version</translation>
    </message>
    <message>
        <source>Datenmodellversion</source>
        <translation>Data model version</translation>
    </message>
    <message>
        <source>Generatorversion</source>
        <translation>Generator version</translation>
    </message>
    <message>
        <source>Rechner</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Verbindung zu</source>
        <translation>Connection to</translation>
    </message>
    <message>
        <source>Rückgabecode</source>
        <translation>Return code</translation>
    </message>
    <message>
        <source>Bitte geben Sie eine gueltige Zahl ein, oder lassen Sie das Feld leer.</source>
        <translation>Please enter a valid number, or leave the field empty.</translation>
    </message>
    <message>
        <source>Start-Ab-Zeitstempel nicht korrekt eingegeben</source>
        <translation>Start-from time stamp entered incorrectly</translation>
    </message>
    <message>
        <source>Der als Start-Ab-Zeitstempel angegebene Text %1 ist kein korrekter Zeitstempel. 

</source>
        <translation>The text %1 given as start-from time stamp is not a correct time stamp. 

</translation>
    </message>
    <message>
        <source>Start-Bis-Zeitstempel nicht korrekt eingegeben</source>
        <translation>Start-to time stamp entered incorrectly</translation>
    </message>
    <message>
        <source>Der als Start-Bis-Zeitstempel angegebene Text %1 ist kein korrekter Zeitstempel. 

</source>
        <translation>The text %1 given as start-to time stamp is not a correct time stamp. 

</translation>
    </message>
    <message>
        <source>End-Ab-Zeitstempel nicht korrekt eingegeben</source>
        <translation>End-from time stamp entered incorrectly</translation>
    </message>
    <message>
        <source>Der als End-Ab-Zeitstempel angegebene Text %1 ist kein korrekter Zeitstempel. 

</source>
        <translation>The text %1 given as end-from time stamp is not a correct time stamp. 

</translation>
    </message>
    <message>
        <source>End-Bis-Zeitstempel nicht korrekt eingegeben</source>
        <translation>End-to time stamp entered incorrectly</translation>
    </message>
    <message>
        <source>Der als End-Bis-Zeitstempel angegebene Text %1 ist kein korrekter Zeitstempel. 

</source>
        <translation>The text %1 given as end-to time stamp is not a correct time stamp. 

</translation>
    </message>
    <message>
        <source>Von-Id ist keine Zahl</source>
        <translation>From id is not a number</translation>
    </message>
    <message>
        <source>Bis-Id ist keine Zahl</source>
        <translation>To id is not a number</translation>
    </message>
    <message>
        <source>Rückgabecode ist keine Zahl</source>
        <translation>Return code is not a number</translation>
    </message>
    <message>
        <source>&amp;Suchen</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <source>Suche &amp;zuruecksetzen</source>
        <translation>&amp;Reset search</translation>
    </message>
</context>
<context>
    <name>SessionViewDialog</name>
    <message>
        <source>Session ansehen</source>
        <translation>View session</translation>
    </message>
    <message>
        <source>Zehn Eintraege v&amp;or</source>
        <translation>Ten entries f&amp;orward</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>Id</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Rechner</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Verbindung zu</source>
        <translation>Connection to</translation>
    </message>
    <message>
        <source>Gestartet</source>
        <translation>Started</translation>
    </message>
    <message>
        <source>Beendet</source>
        <translation>Ended</translation>
    </message>
    <message>
        <source>Betriebssystem</source>
        <translation>Operating system</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Rückgabewert</source>
        <translation>Return value</translation>
    </message>
    <message>
        <source>Meldung</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Datenmodellversion</source>
        <translation>Data model version</translation>
    </message>
    <message>
        <source>Programmversion</source>
        <translation>Program version</translation>
    </message>
    <message>
        <source>Generatorversion</source>
        <translation>Generator version</translation>
    </message>
    <message>
        <source>Importiert</source>
        <translation>Imported</translation>
    </message>
</context>
<context>
    <name>SparteAuswahlDialog</name>
    <message>
        <source>Sparte aus&amp;waehlen</source>
        <translation>Choose &amp;category</translation>
    </message>
    <message>
        <source>&amp;Keine Sparte auswaehlen</source>
        <translation>&amp;No category</translation>
    </message>
    <message>
        <source>Abbre&amp;chen</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Sparte auswaehlen</source>
        <translation>Choose category</translation>
    </message>
</context>
<context>
    <name>SparteBearbeitenDialog</name>
    <message>
        <source>Neue Sparte anlegen</source>
        <translation>Create new category</translation>
    </message>
    <message>
        <source>Informationen zur Sparte</source>
        <translation>Category information</translation>
    </message>
    <message>
        <source>Sparte bearbeiten</source>
        <translation>Edit category</translation>
    </message>
    <message>
        <source>Neue &amp;Sparte anlegen</source>
        <translation>Create new &amp;category</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Abkuerzung</source>
        <translation>Abbreviation</translation>
    </message>
    <message>
        <source>Durchgaenge anlegen fuer</source>
        <translation>Create rounds for</translation>
    </message>
    <message>
        <source>In Kombination verwendet</source>
        <translation>Used in combination</translation>
    </message>
    <message>
        <source>Kein Spartenname eingegeben</source>
        <translation>No category name entered</translation>
    </message>
    <message>
        <source>Das Feld Name wurde nicht ausgefuellt.  Es wird aber benoetigt.</source>
        <translation>The field Name was not filled in.  It is required, however.</translation>
    </message>
    <message>
        <source>Durchgangsmodus nicht angegeben</source>
        <translation>Round mode not given</translation>
    </message>
    <message>
        <source>Im Feld Durchgaenge anlegen fuer wurde keine der Moeglichkeiten angegeben.  Bitte waehlen Sie eine davon aus.</source>
        <translation>None of the choices was given in the field Create rounds for.  Please choose one of them.</translation>
    </message>
    <message>
        <source>Name schon vergeben</source>
        <translation>Name already taken</translation>
    </message>
    <message>
        <source>Es gibt schon eine Sparte mit diesem Namen in diesem Wettbewerb.  Bitte waehlen Sie einen anderen Namen.</source>
        <translation>There already is a category with this name in this competition.  Please choose another name.</translation>
    </message>
</context>
<context>
    <name>SpartenListe</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Durchgaenge fuer</source>
        <translation>Rounds for</translation>
    </message>
    <message>
        <source>In Kombination verwendet</source>
        <translation>Used in combination</translation>
    </message>
    <message>
        <source>Abkuerzung</source>
        <translation>Abbreviation</translation>
    </message>
</context>
<context>
    <name>TastaturZuordnungsDialog</name>
    <message>
        <source>Tastatur zuordnen</source>
        <translation>Assign keypad</translation>
    </message>
    <message>
        <source>Damit das Programm weiss, mit welcher Tastatur ein Juror wertet, ist es noetig diese vorher zuzuordnen.  Dazu dient dieses Fenster. 

 Aktuell soll damit %1 %2 eine Tastatur zugeordnet werden.  %1 %2, bitte druecken Sie jetzt auf ihrem Jurierungsgeraet eine beliebige Zifferntaste.  Alle anderen Juroren benuetzen bitte waehrenddessen ihre Tastaturen nicht. 

 Der erkannte Wertungscode wird anschliessend hier angezeigt.  Sie koennen also diesen Dialog auch zum Testen Ihrer Tastatur verwenden.</source>
        <translation>So that the program knows which keypad a juror scores on, the keypad has to be assigned beforehand.  This window does that. 

 A keypad is now to be assigned to %1 %2.  %1 %2, please press any digit key on your judging device now.  All other jurors, please do not use your keypads meanwhile. 

 The score code recognised is then shown here.  So you can also use this dialog to test your keypad.</translation>
    </message>
    <message>
        <source>Tastaturzuordnung 
bestaetigen</source>
        <translation>Confirm keypad 
assignment</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TeilnehmerKombinationsWertungsListe</name>
    <message>
        <source>Rang</source>
        <translation>Rank</translation>
    </message>
    <message>
        <source>Verein</source>
        <translation>Club</translation>
    </message>
    <message>
        <source>Mitgliedsnummer</source>
        <translation>Member number</translation>
    </message>
    <message>
        <source>Vorname</source>
        <translation>First name</translation>
    </message>
    <message>
        <source>Nachname</source>
        <translation>Last name</translation>
    </message>
    <message>
        <source>Punkte</source>
        <translation>Points</translation>
    </message>
</context>
<context>
    <name>TeilnehmerListenWidget</name>
    <message>
        <source>Mitglied Suchen 
 und Hi&amp;nzufuegen</source>
        <translation>Search member 
 and a&amp;dd</translation>
    </message>
    <message>
        <source>&amp;Mitglied Anlegen 
 und Hinzufuegen</source>
        <translation>Create &amp;member 
 and add</translation>
    </message>
    <message>
        <source>Mitglied
 &amp;Ansehen</source>
        <translation>&amp;View
 member</translation>
    </message>
    <message>
        <source>Mitg&amp;lied
 Entfernen</source>
        <translation>Remove
 mem&amp;ber</translation>
    </message>
    <message>
        <source>Entfernen nicht moeglich</source>
        <translation>Removal not possible</translation>
    </message>
    <message>
        <source>Das Mitglied %1 %2 ist mit mindestens einem Bild im Wettbewerb vertreten. 

Es kann daher nicht entfernt werden.</source>
        <translation>The member %1 %2 has at least one picture in the competition. 

The member can therefore not be removed.</translation>
    </message>
    <message>
        <source>Mitglied wirklich entfernen?</source>
        <translation>Really remove the member?</translation>
    </message>
    <message>
        <source>Wollen Sie das Mitglied %1 %2 wirklich aus dem Wettbewerb entfernen?</source>
        <translation>Do you really want to remove the member %1 %2 from the competition?</translation>
    </message>
    <message>
        <source>Mitglied schon vorhanden</source>
        <translation>Member already present</translation>
    </message>
    <message>
        <source>Das Mitglied %1 %2 ist bereits dem Wettbewerb zugeordnet.</source>
        <translation>The member %1 %2 already takes part in the competition.</translation>
    </message>
</context>
<context>
    <name>TeilnehmerWertungsListe</name>
    <message>
        <source>Rang</source>
        <translation>Rank</translation>
    </message>
    <message>
        <source>Vorname</source>
        <translation>First name</translation>
    </message>
    <message>
        <source>Nachname</source>
        <translation>Last name</translation>
    </message>
    <message>
        <source>Mitgliedsnummer</source>
        <translation>Member number</translation>
    </message>
    <message>
        <source>Verein</source>
        <translation>Club</translation>
    </message>
    <message>
        <source>Sparte</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>Punkte</source>
        <translation>Points</translation>
    </message>
</context>
<context>
    <name>TitelBearbeitenDialog</name>
    <message>
        <source>Neuen Titel anlegen</source>
        <translation>New title</translation>
    </message>
    <message>
        <source>Informationen zum Titel</source>
        <translation>Title information</translation>
    </message>
    <message>
        <source>Titel bearbeiten</source>
        <translation>Edit title</translation>
    </message>
    <message>
        <source>Neuen Titel &amp;speichern</source>
        <translation>&amp;Save new title</translation>
    </message>
    <message>
        <source>Kein Titel angegeben</source>
        <translation>No title given</translation>
    </message>
    <message>
        <source>Bitte fuellen Sie das Feld Titel aus.</source>
        <translation>Please fill in the field title.</translation>
    </message>
    <message>
        <source>Keine Titelart angegeben</source>
        <translation>No kind of title given</translation>
    </message>
    <message>
        <source>Bitte waehlen Sie im Feld Art eine der Moeglichkeiten aus.</source>
        <translation>Please choose one of the kinds in the field kind.</translation>
    </message>
    <message>
        <source>Verleihungsdatum nicht korrekt angegeben</source>
        <translation>Date awarded not valid</translation>
    </message>
    <message>
        <source>Der als Verleihungsdatum angegebene Text %1 ist kein korrektes Datum. 

Datumsangaben muessen in der Form dd.mm.yyyy getaetigt werden.</source>
        <translation>The text %1 given as date awarded is no valid date. 

Dates must be given in the form dd.mm.yyyy.</translation>
    </message>
</context>
<context>
    <name>VDBAttributeWidgetFactory</name>
    <message>
        <source>Ausgehend vom Verein</source>
        <translation>Starting from the club</translation>
    </message>
    <message>
        <source>&amp;Verein auswaehlen</source>
        <translation>Choose &amp;club</translation>
    </message>
    <message>
        <source>ist dem Benutzer </source>
        <translation>the user </translation>
    </message>
    <message>
        <source>(ohne Benutzername)</source>
        <translation>(without user name)</translation>
    </message>
    <message>
        <source>das</source>
        <translation>is allowed</translation>
    </message>
    <message>
        <source>von Objekten des Typs</source>
        <translation>on objects of the type</translation>
    </message>
    <message>
        <source>mit dem Zugriffsrecht</source>
        <translation>with the access right</translation>
    </message>
    <message>
        <source>erlaubt.</source>
        <translation>.</translation>
    </message>
</context>
<context>
    <name>VDBBearbeitenDialog</name>
    <message>
        <source>Neue Berechtigung anlegen</source>
        <translation>Create new permission</translation>
    </message>
    <message>
        <source>Informationen zur Berechtigung</source>
        <translation>Permission information</translation>
    </message>
    <message>
        <source>Berechtigung bearbeiten</source>
        <translation>Edit permission</translation>
    </message>
    <message>
        <source>Neue Berechtigung &amp;speichern</source>
        <translation>&amp;Save new permission</translation>
    </message>
    <message>
        <source>Kein Verein angegeben</source>
        <translation>No club given</translation>
    </message>
    <message>
        <source>Bitte waehlen Sie einen Verein aus, fuer den die Berechtigung gelten soll.  Je nach gewaehltem Zugriffsrecht kann diese Berechtigung auch den Zugriff auf Untervereine und deren Mitglieder ermoeglichen.</source>
        <translation>Please choose the club the permission applies to.  Depending on the chosen access right the permission may also give access to sub-clubs and their members.</translation>
    </message>
    <message>
        <source>Keine Berechtigungsart angegeben</source>
        <translation>No kind of permission given</translation>
    </message>
    <message>
        <source>Bitte geben Sie an, ob die Berechtigung fuer das Lesen oder das Lesen und Schreiben gilt.</source>
        <translation>Please state whether the permission applies to reading or to reading and writing.</translation>
    </message>
    <message>
        <source>Kein Objekttyp angegeben</source>
        <translation>No object type given</translation>
    </message>
    <message>
        <source>Bitte geben Sie an, fuer welche Arten von Objekten die Berechtigung gelten soll.</source>
        <translation>Please state the kinds of objects the permission applies to.</translation>
    </message>
    <message>
        <source>Kein Zugriffsrecht angegeben</source>
        <translation>No access right given</translation>
    </message>
    <message>
        <source>Bitte geben Sie das Zugriffsrecht an.  Es legt fest, auf welche Datenobjekte (ausgehend vom gewaehlten Verein)jemand zugreifen darf.  Damit kann zum Beispiel festgelegt werden dass der Dachverband nicht auf Clubmitglieder zugreifen darf.</source>
        <translation>Please give the access right.  It determines which data objects (starting from the chosen club) someone may access.  This way it can be laid down, for example, that the umbrella association may not access club members.</translation>
    </message>
</context>
<context>
    <name>VDBListe</name>
    <message>
        <source>Vereinsnummer</source>
        <translation>Club number</translation>
    </message>
    <message>
        <source>Vereinsname</source>
        <translation>Club name</translation>
    </message>
    <message>
        <source>Berechtigungsart</source>
        <translation>Kind of permission</translation>
    </message>
    <message>
        <source>Objekttyp</source>
        <translation>Object type</translation>
    </message>
    <message>
        <source>Zugriffsrecht</source>
        <translation>Access right</translation>
    </message>
</context>
<context>
    <name>VDBVerwaltung</name>
    <message>
        <source>Alle Datenberechtigungen des Benutzers</source>
        <translation>All data permissions of the user</translation>
    </message>
    <message>
        <source>&amp;Neu</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>&amp;Ansehen</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Bearbeiten</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Loeschen</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>S&amp;chliessen</source>
        <translation>C&amp;lose</translation>
    </message>
    <message>
        <source>Verwaltung der Datenberechtigungen</source>
        <translation>Data permission administration</translation>
    </message>
</context>
<context>
    <name>VereinBearbeitenDialog</name>
    <message>
        <source>Verein &amp;speichern</source>
        <translation>&amp;Save club</translation>
    </message>
    <message>
        <source>Aenderungen &amp;speichern</source>
        <translation>&amp;Save changes</translation>
    </message>
    <message>
        <source>S&amp;chliessen</source>
        <translation>C&amp;lose</translation>
    </message>
    <message>
        <source>Abbre&amp;chen</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Verein anlegen</source>
        <translation>Create club</translation>
    </message>
    <message>
        <source>Verein ansehen</source>
        <translation>View club</translation>
    </message>
    <message>
        <source>Verein bearbeiten</source>
        <translation>Edit club</translation>
    </message>
    <message>
        <source>&amp;Vereinsdaten</source>
        <translation>&amp;Club data</translation>
    </message>
    <message>
        <source>&amp;Funktionstraeger</source>
        <translation>&amp;Office holders</translation>
    </message>
    <message>
        <source>Wirklich abbrechen?</source>
        <translation>Really cancel?</translation>
    </message>
    <message>
        <source>Wollen Sie wirklich abbrechen?

Bitte beachten Sie, dass dadurch insbesondere alle im Reiter Funktionstraeger getaetigten Aenderungen  verloren gehen.</source>
        <translation>Do you really want to cancel?

Please note that this loses in particular all changes made on the tab Office holders.</translation>
    </message>
    <message>
        <source>Vereinsnummer nicht angegeben</source>
        <translation>Club number not given</translation>
    </message>
    <message>
        <source>Bitte fuellen Sie das Feld Eigene Vereinsnummer aus.  Das Feld Gesamte Vereinsnummer wird dann automatisch berechnet.</source>
        <translation>Please fill in the field Own club number.  The field Full club number is then computed automatically.</translation>
    </message>
    <message>
        <source>Vereinsnummer schon vergeben</source>
        <translation>Club number already taken</translation>
    </message>
    <message>
        <source>Es gibt schon einen Verein mit dieser Vereinsnummer.  Bitte waehlen Sie eine andere.</source>
        <translation>There is already a club with this club number.  Please choose another one.</translation>
    </message>
    <message>
        <source>Vereinsname nicht angegeben</source>
        <translation>Club name not given</translation>
    </message>
    <message>
        <source>Bitte geben Sie einen Namen fuer den Verein an.</source>
        <translation>Please enter a name for the club.</translation>
    </message>
    <message>
        <source>Mailadresse nicht korrekt angegeben.</source>
        <translation>E-mail address not given correctly.</translation>
    </message>
    <message>
        <source>Die Mailadresse muss ein @-Zeichen enthalten.</source>
        <translation>The e-mail address must contain an @ sign.</translation>
    </message>
</context>
<context>
    <name>VereinBearbeitenWidget</name>
    <message>
        <source>Verein</source>
        <translation>Club</translation>
    </message>
    <message>
        <source>Uebergeordneter Verein</source>
        <translation>Superior club</translation>
    </message>
    <message>
        <source>A&amp;uswaehlen</source>
        <translation>C&amp;hoose</translation>
    </message>
    <message>
        <source>Adresse und Erreichbarkeit</source>
        <translation>Address and contact</translation>
    </message>
    <message>
        <source>Dachverband ist unbenannt</source>
        <translation>Superior club has no name</translation>
    </message>
    <message>
        <source>Fehler beim Bestimmen - eventuell fehlende Berechtigungen?</source>
        <translation>Error while determining - missing permissions perhaps?</translation>
    </message>
    <message>
        <source>Dachverband nicht erlaubt</source>
        <translation>Superior club not allowed</translation>
    </message>
    <message>
        <source>Der Verein kann nicht sich selbst oder einem untergeordneten Verein zugeordnet werden.</source>
        <translation>The club cannot be assigned to itself or to a club below it.</translation>
    </message>
</context>
<context>
    <name>VereinFunktionstraegerWidget</name>
    <message>
        <source>Hi&amp;nzufuegen</source>
        <translation>A&amp;dd</translation>
    </message>
    <message>
        <source>&amp;Bearbeiten</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Loeschen</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Funktion wirklich loeschen?</source>
        <translation>Really delete function?</translation>
    </message>
    <message>
        <source>Wollen Sie die Funktion wirklich loeschen?</source>
        <translation>Do you really want to delete the function?</translation>
    </message>
</context>
<context>
    <name>VereinsAttributeWidgetFactory</name>
    <message>
        <source>Eigene Vereinsnummer</source>
        <translation>Own club number</translation>
    </message>
    <message>
        <source>Gesamte Vereinsnummer</source>
        <translation>Full club number</translation>
    </message>
    <message>
        <source>Vereinsname</source>
        <translation>Club name</translation>
    </message>
    <message>
        <source>Inaktiv</source>
        <translation>Inactive</translation>
    </message>
    <message>
        <source>Uebergeordneter Verein</source>
        <translation>Superior club</translation>
    </message>
    <message>
        <source>Strasse</source>
        <translation>Street</translation>
    </message>
    <message>
        <source>PLZ</source>
        <translation>Postcode</translation>
    </message>
    <message>
        <source>Ort</source>
        <translation>Town</translation>
    </message>
    <message>
        <source>Staat</source>
        <translation>Country</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>Homepage</translation>
    </message>
    <message>
        <source>Funktion</source>
        <translation>Function</translation>
    </message>
    <message>
        <source>Funktion (Freitext)</source>
        <translation>Function (free text)</translation>
    </message>
    <message>
        <source>Funktionstraeger</source>
        <translation>Office holder</translation>
    </message>
</context>
<context>
    <name>VereinsKombinationsWertungsListe</name>
    <message>
        <source>Rang</source>
        <translation>Rank</translation>
    </message>
    <message>
        <source>Vereinsnummer</source>
        <translation>Club number</translation>
    </message>
    <message>
        <source>Vereinsname</source>
        <translation>Club name</translation>
    </message>
    <message>
        <source>Punkte</source>
        <translation>Points</translation>
    </message>
</context>
<context>
    <name>VereinsListe</name>
    <message>
        <source>Nummer</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Ort</source>
        <translation>Town</translation>
    </message>
</context>
<context>
    <name>VereinsSucheDialog</name>
    <message>
        <source>Verein suchen</source>
        <translation>Search club</translation>
    </message>
    <message>
        <source>Gefundene Vereine, bitte einen davon auswaehlen</source>
        <translation>Clubs found, please choose one of them</translation>
    </message>
    <message>
        <source>Verein auswaehlen</source>
        <translation>Choose club</translation>
    </message>
    <message>
        <source>Verein aus&amp;waehlen</source>
        <translation>C&amp;hoose club</translation>
    </message>
    <message>
        <source>&amp;Keinen Verein auswaehlen</source>
        <translation>&amp;No club</translation>
    </message>
    <message>
        <source>Abbre&amp;chen</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>VereinsSucheWidget</name>
    <message>
        <source>&amp;Suchen</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <source>Suche &amp;zuruecksetzen</source>
        <translation>&amp;Reset search</translation>
    </message>
</context>
<context>
    <name>VereinsWertungsListe</name>
    <message>
        <source>Rang</source>
        <translation>Rank</translation>
    </message>
    <message>
        <source>Vereinsnummer</source>
        <translation>Club number</translation>
    </message>
    <message>
        <source>Vereinsname</source>
        <translation>Club name</translation>
    </message>
    <message>
        <source>Sparte</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>Punkte</source>
        <translation>Points</translation>
    </message>
</context>
<context>
    <name>VollbildAnsehenDialog</name>
    <message>
        <source>Schaltflaeche &amp;verbergen</source>
        <translation>&amp;Hide buttons</translation>
    </message>
    <message>
        <source>S&amp;chliessen</source>
        <translation>&amp;Close</translation>
    </message>
</context>
<context>
    <name>VollbildWertungsDialog</name>
    <message>
        <source>Keine Juroren</source>
        <translation>No jurors</translation>
    </message>
    <message>
        <source>Dem Durchgang sind keine Juroren zugeordnet.</source>
        <translation>No jurors are assigned to the round.</translation>
    </message>
    <message>
        <source>Bildnummer</source>
        <translation>Picture number</translation>
    </message>
    <message>
        <source>Schaltflaeche weitgehend 
 &amp;verbergen</source>
        <translation>Mostly &amp;hide 
 buttons</translation>
    </message>
    <message>
        <source>Schaltflaeche immer 
 &amp;zeigen</source>
        <translation>&amp;Always show 
 buttons</translation>
    </message>
    <message>
        <source>&amp;Bewertung eingeben</source>
        <translation>&amp;Enter score</translation>
    </message>
    <message>
        <source>Zurueck 
 (zum vorherigen Bild)</source>
        <translation>Back 
 (to the previous picture)</translation>
    </message>
    <message>
        <source>Wertung bestaetigen 
 (zum &amp;naechsten Bild)</source>
        <translation>Confirm score 
 (to the &amp;next picture)</translation>
    </message>
    <message>
        <source>Jurierung unterbre&amp;chen</source>
        <translation>&amp;Interrupt judging</translation>
    </message>
    <message>
        <source>Aktuelles Bild: %1 von %2</source>
        <translation>Current picture: %1 of %2</translation>
    </message>
    <message>
        <source>Wertung nicht vollstaendig</source>
        <translation>Score incomplete</translation>
    </message>
    <message>
        <source>Mindestens ein Juror hat noch nicht gewertet. Die Jurierung kann erst dann mit dem naechsten Bild fortgesetzt werden, wenn alle Juroren gewertet haben.</source>
        <translation>At least one juror has not scored yet. Judging can go on with the next picture only when all jurors have scored.</translation>
    </message>
    <message>
        <source>Wertung abgeschlossen</source>
        <translation>Judging finished</translation>
    </message>
    <message>
        <source>Es wurden alle Bilder bewertet. Damit kann die Jurierung des Durchgangs jetzt beendet werden.</source>
        <translation>All pictures have been scored. The judging of the round can now be finished.</translation>
    </message>
    <message>
        <source>Kein vorheriges Bild vorhanden</source>
        <translation>No previous picture</translation>
    </message>
    <message>
        <source>Es gibt kein vorheriges Bild.</source>
        <translation>There is no previous picture.</translation>
    </message>
    <message>
        <source>Wirklich unterbrechen?</source>
        <translation>Really interrupt?</translation>
    </message>
    <message>
        <source>Wollen Sie die Jurierung wirklich unterbrechen? 

Sie kann danach jederzeit fortgesetzt werden.</source>
        <translation>Do you really want to interrupt the judging? 

It can be resumed at any time.</translation>
    </message>
</context>
<context>
    <name>WertungsHelper</name>
    <message>
        <source>Interner Fehler</source>
        <translation>Internal error</translation>
    </message>
    <message>
        <source>Die Sparte des Durchgangs wurde nicht gefunden.</source>
        <translation>The category of the round was not found.</translation>
    </message>
    <message>
        <source>Keine Juroren</source>
        <translation>No jurors</translation>
    </message>
    <message>
        <source>Dem Durchgang sind keine Juroren zugeordnet.</source>
        <translation>No jurors are assigned to the round.</translation>
    </message>
    <message>
        <source>(kein Titel)</source>
        <translation>(no title)</translation>
    </message>
</context>
<context>
    <name>WertungsListe</name>
    <message>
        <source>Vorname</source>
        <translation>First name</translation>
    </message>
    <message>
        <source>Nachname</source>
        <translation>Last name</translation>
    </message>
    <message>
        <source>Mitgliedsnr.</source>
        <translation>Member no.</translation>
    </message>
    <message>
        <source>Verein</source>
        <translation>Club</translation>
    </message>
    <message>
        <source>Sparte</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>Durchgang</source>
        <translation>Round</translation>
    </message>
    <message>
        <source>Pkt.</source>
        <translation>Pts.</translation>
    </message>
    <message>
        <source>Themenbereich</source>
        <translation>Subject</translation>
    </message>
    <message>
        <source>Titel</source>
        <translation>Title</translation>
    </message>
</context>
<context>
    <name>WettbewerbAnlegenDialog</name>
    <message>
        <source>Wettbewerb anlegen</source>
        <translation>Create competition</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Kein Wettbewerbsname angegeben.</source>
        <translation>No competition name given.</translation>
    </message>
    <message>
        <source>Bitte geben Sie einen Wettbewerbsnamen ein.</source>
        <translation>Please enter a competition name.</translation>
    </message>
    <message>
        <source>Keine Wettbewerbsnummer angegeben.</source>
        <translation>No competition number given.</translation>
    </message>
    <message>
        <source>Bitte geben Sie eine Wettbewerbsnummer ein.</source>
        <translation>Please enter a competition number.</translation>
    </message>
    <message>
        <source>Kein Jurierungsmodus angegeben</source>
        <translation>No judging mode given</translation>
    </message>
    <message>
        <source>Bitte geben Sie einen Jurierungsmodus an.</source>
        <translation>Please choose a judging mode.</translation>
    </message>
    <message>
        <source>Keine Anzahl Durchgaenge angegeben</source>
        <translation>No number of rounds given</translation>
    </message>
    <message>
        <source>Bitte geben Sie die Anzahl der Durchgaenge an</source>
        <translation>Please choose the number of rounds</translation>
    </message>
    <message>
        <source>Wollen Sie den Wettbewerb mit folgenden Einstellungen anlegen? 

Jurierungsmodus: %1 
Anzahl Durchgaenge: %2 

Bitte beachten Sie, dass spaeter weder der Jurierungsmodus noch die Anzahl der Durchgaenge noch geaendert werden kann.</source>
        <translation>Do you want to create the competition with the following settings? 

Judging mode: %1 
Number of rounds: %2 

Please note that neither the judging mode nor the number of rounds can be changed later.</translation>
    </message>
    <message>
        <source>Wettbewerb so anlegen?</source>
        <translation>Create the competition like this?</translation>
    </message>
</context>
<context>
    <name>WettbewerbAttributeWidgetFactory</name>
    <message>
        <source>Ausrichter</source>
        <translation>Organiser</translation>
    </message>
    <message>
        <source>Berechtigt</source>
        <translation>Entitled</translation>
    </message>
    <message>
        <source>Wettbewerbsname</source>
        <translation>Competition name</translation>
    </message>
    <message>
        <source>Wettbewerbsnummer</source>
        <translation>Competition number</translation>
    </message>
    <message>
        <source>Jurierungsmodus</source>
        <translation>Judging mode</translation>
    </message>
    <message>
        <source>Anzahl Durchgaenge</source>
        <translation>Number of rounds</translation>
    </message>
    <message>
        <source>Ort</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>in folgendem Ort</source>
        <translation>in the following place</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Durchgefuehrt zwischen dem</source>
        <translation>Held between</translation>
    </message>
    <message>
        <source>und dem</source>
        <translation>and</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Anzahl Bilder fuer Wertung</source>
        <translation>Pictures counted per participant</translation>
    </message>
    <message>
        <source>Anzahl Sparten fuer Kombination</source>
        <translation>Categories counted in the combination</translation>
    </message>
    <message>
        <source>Anzahl Teilnehmer fuer Vereinswertung</source>
        <translation>Participants counted per club</translation>
    </message>
    <message>
        <source>Gewollt auszustellen sind</source>
        <translation>To be exhibited</translation>
    </message>
    <message>
        <source> Bilder</source>
        <translation> pictures</translation>
    </message>
    <message>
        <source>Gewuenschte Annahmen</source>
        <translation>Acceptances wanted</translation>
    </message>
    <message>
        <source> Prozent</source>
        <translation> percent</translation>
    </message>
    <message>
        <source>Abrundung auf ganze Punkte</source>
        <translation>Rounding down to whole points</translation>
    </message>
    <message>
        <source>Maximale Bildgroesse</source>
        <translation>Maximum picture size</translation>
    </message>
    <message>
        <source>Maximale Dateigroesse</source>
        <translation>Maximum file size</translation>
    </message>
    <message>
        <source>Fruehestmoegliches Jugend-Geburtsdatum</source>
        <translation>Earliest birth date of youth</translation>
    </message>
    <message>
        <source>Nur vollständige Kombinationen</source>
        <translation>Complete combinations only</translation>
    </message>
    <message>
        <source>Gesamtwertung</source>
        <translation>Total score</translation>
    </message>
    <message>
        <source>Titel</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Vorname</source>
        <translation>First name</translation>
    </message>
    <message>
        <source>Nachname</source>
        <translation>Last name</translation>
    </message>
    <message>
        <source>Bewertung</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Eingegebene Bewertung</source>
        <translation>Score entered</translation>
    </message>
</context>
<context>
    <name>WettbewerbBearbeitenDialog</name>
    <message>
        <source>Interner Fehler</source>
        <translation>Internal error</translation>
    </message>
    <message>
        <source>Zum Wettbewerb muss es genau eine Jurierung geben.</source>
        <translation>The competition must have exactly one judging session.</translation>
    </message>
    <message>
        <source>S&amp;chliessen</source>
        <translation>C&amp;lose</translation>
    </message>
    <message>
        <source>Wettbewerb</source>
        <translation>Competition</translation>
    </message>
    <message>
        <source>&amp;Grunddaten</source>
        <translation>&amp;Master data</translation>
    </message>
    <message>
        <source>S&amp;parten</source>
        <translation>Cate&amp;gories</translation>
    </message>
    <message>
        <source>&amp;Teilnehmer</source>
        <translation>&amp;Participants</translation>
    </message>
    <message>
        <source>&amp;Juroren</source>
        <translation>&amp;Jurors</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>E&amp;xport</source>
        <translation>E&amp;xport</translation>
    </message>
    <message>
        <source>Kein Status vorhanden</source>
        <translation>No status available</translation>
    </message>
    <message>
        <source>B&amp;ilder</source>
        <translation>P&amp;ictures</translation>
    </message>
    <message>
        <source>&amp;Wertung</source>
        <translation>&amp;Judging</translation>
    </message>
    <message>
        <source>E&amp;rgebnisse</source>
        <translation>&amp;Results</translation>
    </message>
</context>
<context>
    <name>WettbewerbBilderWidget</name>
    <message>
        <source>&amp;Neu</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>Details &amp;Ansehen</source>
        <translation>&amp;View details</translation>
    </message>
    <message>
        <source>&amp;Vollbild Ansehen</source>
        <translation>View full &amp;screen</translation>
    </message>
    <message>
        <source>&amp;Bearbeiten</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Loeschen</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Alle ungueltigen Loeschen</source>
        <translation>Delete all invalid</translation>
    </message>
    <message>
        <source>%1 Bilder gefunden</source>
        <translation>%1 pictures found</translation>
    </message>
    <message>
        <source>Annahmeschluss eigentlich schon verstrichen</source>
        <translation>Entry deadline has actually passed</translation>
    </message>
    <message>
        <source>Der Annahmeschluss fuer Bilder ist eigentlich schon verstrichen.  Sofern die Wertung noch nicht zu weit vorangeschritten ist, kann Mirol trotzdem versuchen, ein neues Bild anzulegen.  Falls bereits eine Reihenfolge generiert ist, wuerde dieses als letztes einsortiert.  

Wollen Sie fortfahren?</source>
        <translation>The entry deadline for pictures has actually passed.  As long as judging has not progressed too far, Mirol can still try to create a new picture.  If an order has been generated already, it would be placed last.  

Do you want to continue?</translation>
    </message>
    <message>
        <source>Der Annahmeschluss fuer Bilder ist eigentlich schon verstrichen.  Sofern die Wertung noch nicht zu weit vorangeschritten ist, kann Mirol trotzdem versuchen, das Bild zu loeschen.

Wollen Sie fortfahren?</source>
        <translation>The entry deadline for pictures has actually passed.  As long as judging has not progressed too far, Mirol can still try to delete the picture.

Do you want to continue?</translation>
    </message>
    <message>
        <source>Wollen Sie das Bild %1 wirklich loeschen? 

VORSICHT: Zu diesem Bild liegen Wertungs-Informationen vor. Falls Sie fortfahren, gehen diese unwiederbringlich verloren!</source>
        <translation>Do you really want to delete the picture %1? 

CAUTION: There are scores for this picture. If you continue, they are lost irretrievably!</translation>
    </message>
    <message>
        <source>Wollen Sie das Bild %1 wirklich loeschen?</source>
        <translation>Do you really want to delete the picture %1?</translation>
    </message>
    <message>
        <source>Bild wirklich entfernen?</source>
        <translation>Really remove the picture?</translation>
    </message>
    <message>
        <source>Ungültige Bilder loeschen?</source>
        <translation>Delete invalid pictures?</translation>
    </message>
    <message>
        <source>Wollen Sie wirklich alle ungueltigen Bilder (d.h. die nicht vollständig über die Webschnittstelle eingegebenen) löschen?</source>
        <translation>Do you really want to delete all invalid pictures (those not entered completely through the web interface)?</translation>
    </message>
</context>
<context>
    <name>WettbewerbErgebnisWidget</name>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>&amp;Erwachsene</source>
        <translation>&amp;Adults</translation>
    </message>
    <message>
        <source>J&amp;ugend</source>
        <translation>&amp;Youth</translation>
    </message>
    <message>
        <source>Tei&amp;lnehmer</source>
        <translation>Partici&amp;pants</translation>
    </message>
    <message>
        <source>Teilnehmer-&amp;Kombination</source>
        <translation>Participant &amp;combination</translation>
    </message>
    <message>
        <source>&amp;Vereine</source>
        <translation>&amp;Clubs</translation>
    </message>
    <message>
        <source>Vereins-K&amp;ombination</source>
        <translation>Club c&amp;ombination</translation>
    </message>
    <message>
        <source>&amp;Berechne Ergebnisse</source>
        <translation>&amp;Compute results</translation>
    </message>
    <message>
        <source>Ergebni&amp;sse Speichern</source>
        <translation>&amp;Save results</translation>
    </message>
    <message>
        <source>Der Wettbewerb ist abgeschlossen mit den untenstehenden Ergebnissen.</source>
        <translation>The competition is closed with the results below.</translation>
    </message>
    <message>
        <source>Der Wettbewerb ist noch nicht abgeschlossen.  Daher ist unten lediglich ein auf Basis der bereits durchgefuehrten Wertungen berechneter Zwischenstand dargestellt.</source>
        <translation>The competition is not closed yet.  Below is therefore only an interim standing computed from the judging done so far.</translation>
    </message>
    <message>
        <source>Es sind noch keine Ergebnisse verfuegbar.</source>
        <translation>No results are available yet.</translation>
    </message>
    <message>
        <source>Wirklich Ergebnisse berechnen?</source>
        <translation>Really compute results?</translation>
    </message>
    <message>
        <source>Wollen Sie die Wettbewerbsergebnisse wirklich jetzt berechnen? 

Bitte beachten Sie: Eventuell bereits berechnete Ergebnisse werden dabei ueberschrieben!</source>
        <translation>Do you really want to compute the competition results now? 

Please note: results computed before will be overwritten!</translation>
    </message>
    <message>
        <source>ohne Name</source>
        <translation>without name</translation>
    </message>
    <message>
        <source>ZIP-Archive *.zip</source>
        <translation>ZIP archives *.zip</translation>
    </message>
    <message>
        <source>Daten nicht gespeichert</source>
        <translation>Data not saved</translation>
    </message>
    <message>
        <source>Die Daten wurden nicht gespeichert.</source>
        <translation>The data were not saved.</translation>
    </message>
    <message>
        <source>Speicherung erfolgreich beendet</source>
        <translation>Saved successfully</translation>
    </message>
    <message>
        <source>Die Daten wurden erfolgreich gespeichert.  Dauer: %1</source>
        <translation>The data were saved successfully.  Duration: %1</translation>
    </message>
</context>
<context>
    <name>WettbewerbExportWidget</name>
    <message>
        <source>Exportiere Wett&amp;bewerbsdaten</source>
        <translation>Export com&amp;petition data</translation>
    </message>
    <message>
        <source>Exportiere Wettbewerbsdaten
inklusive der beteiligten
 &amp;Mitglieder und Vereine</source>
        <translation>Export competition data
including the
 &amp;members and clubs involved</translation>
    </message>
    <message>
        <source>Export erfolgreich beendet</source>
        <translation>Export finished successfully</translation>
    </message>
    <message>
        <source>Der Export wurde erfolgreich beendet.</source>
        <translation>The export finished successfully.</translation>
    </message>
</context>
<context>
    <name>WettbewerbGrunddatenWidget</name>
    <message>
        <source>Grunddaten &amp;Bearbeiten</source>
        <translation>&amp;Edit master data</translation>
    </message>
    <message>
        <source>Kein vorheriger Status</source>
        <translation>No previous status</translation>
    </message>
    <message>
        <source>&amp;Zurueck zum Status Angelegt</source>
        <translation>&amp;Back to status created</translation>
    </message>
    <message>
        <source>&amp;Zurueck zur Bilderannahme</source>
        <translation>&amp;Back to picture intake</translation>
    </message>
    <message>
        <source>&amp;Zurueck vor die Wertung</source>
        <translation>&amp;Back to before judging</translation>
    </message>
    <message>
        <source>&amp;Zurueck zur Wertung</source>
        <translation>&amp;Back to judging</translation>
    </message>
    <message>
        <source>Bildera&amp;nnahme starten</source>
        <translation>Start picture i&amp;ntake</translation>
    </message>
    <message>
        <source>Bildera&amp;nnahme beenden</source>
        <translation>E&amp;nd picture intake</translation>
    </message>
    <message>
        <source>Mit der Wertung begi&amp;nnen</source>
        <translation>Begi&amp;n judging</translation>
    </message>
    <message>
        <source>Die Wertung bee&amp;nden</source>
        <translation>E&amp;nd judging</translation>
    </message>
    <message>
        <source>Kein nachfolgender Status</source>
        <translation>No next status</translation>
    </message>
    <message>
        <source>Kein Status vorhanden</source>
        <translation>No status available</translation>
    </message>
    <message>
        <source>Kein Text vorhanden</source>
        <translation>No text available</translation>
    </message>
</context>
<context>
    <name>WettbewerbJurorenWidget</name>
    <message>
        <source>Externen Juror 
 a&amp;nlegen 
 und hinzufuegen</source>
        <translation>Create 
 exter&amp;nal juror 
 and add</translation>
    </message>
    <message>
        <source>&amp;Vorhandenen 
 externen Juror 
 bzw. vorhandenes 
 Mitglied hinzufuegen</source>
        <translation>Add an &amp;existing 
 external juror 
 or an existing 
 member</translation>
    </message>
    <message>
        <source>Alle Sparten?</source>
        <translation>All categories?</translation>
    </message>
    <message>
        <source>Sparten &amp;zuordnen</source>
        <translation>Assign &amp;categories</translation>
    </message>
    <message>
        <source>Tastatur z&amp;uordnen</source>
        <translation>Assign &amp;keypad</translation>
    </message>
    <message>
        <source>&amp;Bearbeiten</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Entfernen</source>
        <translation>&amp;Remove</translation>
    </message>
    <message>
        <source>&amp;Ansehen</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>Spartenzuordnung 
 ermoeg&amp;lichen</source>
        <translation>Allow category 
 assignme&amp;nt</translation>
    </message>
    <message>
        <source>Automatisch a&amp;llen 
 Sparten zuordnen</source>
        <translation>Assign a&amp;ll 
 categories automatically</translation>
    </message>
    <message>
        <source>Sparten&amp;zuordnung 
 ansehen</source>
        <translation>View &amp;category 
 assignment</translation>
    </message>
    <message>
        <source>Alle</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Mitglied schon zugeordnet</source>
        <translation>Member already assigned</translation>
    </message>
    <message>
        <source>Das Mitglied %1 %2 ist dem Wettbewerb bereits als Juror zugeordnet.  Bitte waehlen Sie eine andere Person aus.</source>
        <translation>The member %1 %2 is already a juror of the competition.  Please choose another person.</translation>
    </message>
    <message>
        <source>Externer Juror schon zugeordnet</source>
        <translation>External juror already assigned</translation>
    </message>
    <message>
        <source>Der externe Juror %1 %2 ist dem Wettbewerb bereits zugeordnet.  Bitte waehlen Sie eine andere Person aus.</source>
        <translation>The external juror %1 %2 is already assigned to the competition.  Please choose another person.</translation>
    </message>
    <message>
        <source>(ohne Vorname)</source>
        <translation>(no first name)</translation>
    </message>
    <message>
        <source>(ohne Nachname)</source>
        <translation>(no last name)</translation>
    </message>
    <message>
        <source>Entfernen nicht moeglich</source>
        <translation>Removal not possible</translation>
    </message>
    <message>
        <source>Der Juror war bereits in die Wertung involviert und kann daher nicht entfernt werden.</source>
        <translation>The juror has taken part in judging already and can therefore not be removed.</translation>
    </message>
    <message>
        <source>Juror wirklich entfernen?</source>
        <translation>Really remove the juror?</translation>
    </message>
    <message>
        <source>Wollen Sie den Juror %1 %2 wirklich aus dem Wettbewerb entfernen?</source>
        <translation>Do you really want to remove the juror %1 %2 from the competition?</translation>
    </message>
</context>
<context>
    <name>WettbewerbSpartenWidget</name>
    <message>
        <source>Hi&amp;nzufuegen</source>
        <translation>A&amp;dd</translation>
    </message>
    <message>
        <source>&amp;Ansehen</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Bearbeiten</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Loeschen</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Loeschen nicht moeglich</source>
        <translation>Deletion not possible</translation>
    </message>
    <message>
        <source>Der Sparte %1 ist noch mindestens ein Bild zugeordnet. Sie kann daher nicht geloescht werden.</source>
        <translation>At least one picture is still assigned to the category %1. It can therefore not be deleted.</translation>
    </message>
    <message>
        <source>Der Sparte %1 ist noch mindestens ein Juror zugeordnet. Sie kann daher nicht geloescht werden.</source>
        <translation>At least one juror is still assigned to the category %1. It can therefore not be deleted.</translation>
    </message>
    <message>
        <source>Einer der Durchgaenge der Sparte %1 enthaelt noch mindestens ein Wertungs-Objekt.  Dieser Fehler ist vermutlich interner Natur.  Bitte kontaktieren Sie den Administrator. </source>
        <translation>One of the rounds of the category %1 still holds at least one score.  This error is probably internal.  Please contact the administrator. </translation>
    </message>
    <message>
        <source>Sparte wirklich loeschen?</source>
        <translation>Really delete the category?</translation>
    </message>
    <message>
        <source>Wollen Sie die Sparte %1 wirklich loeschen? 

</source>
        <translation>Do you really want to delete the category %1? 

</translation>
    </message>
</context>
<context>
    <name>WettbewerbStatistikWidget</name>
    <message>
        <source>Sparte %1</source>
        <translation>Category %1</translation>
    </message>
    <message>
        <source>(ohne Name)</source>
        <translation>(no name)</translation>
    </message>
    <message>
        <source>Annahmegrenze: %1</source>
        <translation>Acceptance limit: %1</translation>
    </message>
    <message>
        <source>Statistik zu Wettbewerb %1 mit der Nummer %2</source>
        <translation>Statistics of competition %1 with number %2</translation>
    </message>
    <message>
        <source>(ohne Nummer)</source>
        <translation>(no number)</translation>
    </message>
    <message>
        <source>Anzahl Teilnehmer: %1</source>
        <translation>Number of participants: %1</translation>
    </message>
    <message>
        <source>Anzahl Bilder: %1</source>
        <translation>Number of pictures: %1</translation>
    </message>
    <message>
        <source>Anzahl Annahmen: %1</source>
        <translation>Number of acceptances: %1</translation>
    </message>
    <message>
        <source>Erwachsene</source>
        <translation>Adults</translation>
    </message>
    <message>
        <source>Jugendliche</source>
        <translation>Youth</translation>
    </message>
    <message>
        <source>ohne Text)</source>
        <translation>without text)</translation>
    </message>
    <message>
        <source>ohne Text</source>
        <translation>without text</translation>
    </message>
</context>
<context>
    <name>WettbewerbTeilnehmerWidget</name>
    <message>
        <source>Liste</source>
        <translation>List</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
</context>
<context>
    <name>WettbewerbWertungsWidget</name>
    <message>
        <source>Einstellungen Anse&amp;hen</source>
        <translation>View setti&amp;ngs</translation>
    </message>
    <message>
        <source>Reihen&amp;folge Generieren</source>
        <translation>Generate &amp;order</translation>
    </message>
    <message>
        <source>Reihe&amp;nfolge Speichern</source>
        <translation>Save order to &amp;file</translation>
    </message>
    <message>
        <source>Wertung &amp;beginnen
 bzw. fortsetzen</source>
        <translation>&amp;Begin or continue
 judging</translation>
    </message>
    <message>
        <source>&amp;Einstellungen bearbeiten</source>
        <translation>&amp;Edit settings</translation>
    </message>
    <message>
        <source>Wertungen &amp;ansehen</source>
        <translation>View &amp;scores</translation>
    </message>
    <message>
        <source>Generierung nicht moeglich</source>
        <translation>Generation not possible</translation>
    </message>
    <message>
        <source>Die Reihenfolge kann nur generiert werden, solange der Durchgang noch nicht gestartet ist.</source>
        <translation>The order can only be generated as long as the round has not started.</translation>
    </message>
    <message>
        <source>Die Reihenfolge kann erst generiert werden, wenn der Basisdurchgang abgeschlossen ist.</source>
        <translation>The order can only be generated once the base round is finished.</translation>
    </message>
    <message>
        <source>Keine Sortierung angegeben</source>
        <translation>No sort order given</translation>
    </message>
    <message>
        <source>Bitte geben Sie eine Sortierung an.</source>
        <translation>Please give a sort order.</translation>
    </message>
    <message>
        <source>Reihenfolge war bereits generiert</source>
        <translation>Order was generated already</translation>
    </message>
    <message>
        <source>Die Reihenfolge war bereits generiert.  Soll sie ueberschrieben werden?</source>
        <translation>The order was generated already.  Should it be overwritten?</translation>
    </message>
    <message>
        <source>Wertung nicht moeglich</source>
        <translation>Judging not possible</translation>
    </message>
    <message>
        <source>Eine Wertung kann nur fuer &quot;echte&quot; Durchgaenge durchgefuehrt werden, nicht etwa fuer eine Gesamtwertungszeile.</source>
        <translation>Judging is only possible for &quot;real&quot; rounds, not for a total ranking row.</translation>
    </message>
    <message>
        <source>Wirklich zur Wertung zurueckkehren?</source>
        <translation>Really return to judging?</translation>
    </message>
    <message>
        <source>Dieser Durchgang wurde bereits abgeschlossen.  Wollen Sie wirklich zur Wertung zurueckkehren?  Da einmal jurierte Durchgaenge nie mehr angetastet werden, sollten Sie dies nur tun, wenn Sie wissen was Sie tun. 

 In diesem Sinn ist diese Moeglichkeit nur vorhanden, um eventuelle Bedienfehler korrigieren zu koennen. 

Wollen Sie wirklich zur Wertung zurueckkehren?</source>
        <translation>This round has been finished already.  Do you really want to return to judging?  Since rounds once judged are never touched again, you should do this only if you know what you are doing. 

 This possibility exists only to correct operating errors. 

Do you really want to return to judging?</translation>
    </message>
    <message>
        <source>Wollen Sie dies wirklich tun?  Bestaetigen Sie bitte nochmals.</source>
        <translation>Do you really want to do this?  Please confirm once more.</translation>
    </message>
    <message>
        <source>Der zweite Durchgang kann erst gestartet werden, nachdem der erste abgeschlossen wurde.</source>
        <translation>The second round can only be started after the first one has been finished.</translation>
    </message>
    <message>
        <source>Mit der Jurierung beginnen?</source>
        <translation>Begin judging?</translation>
    </message>
    <message>
        <source>Sobald Sie diese Frage mit Ja beantworten, wird das erste bzw. naechste Bild dieses Jurierungsdurchgangs gezeigt.

 Wollen Sie jetzt mit der Jurierung beginnen bzw. mit ihr fortfahren?</source>
        <translation>As soon as you answer Yes, the first or next picture of this judging round is shown.

 Do you want to begin or continue judging now?</translation>
    </message>
</context>
<context>
    <name>WettbewerbsListe</name>
    <message>
        <source>Nummer</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Ort</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
</context>
<context>
    <name>WettbewerbsSucheDialog</name>
    <message>
        <source>Wettbewerb auswaehlen</source>
        <translation>Choose competition</translation>
    </message>
    <message>
        <source>Wettbewerb suchen</source>
        <translation>Search competition</translation>
    </message>
    <message>
        <source>Gefundene Wettbewerbe, bitte einen davon auswaehlen</source>
        <translation>Competitions found, please choose one of them</translation>
    </message>
    <message>
        <source>Aus&amp;waehlen</source>
        <translation>C&amp;hoose</translation>
    </message>
    <message>
        <source>Abbre&amp;chen</source>
        <translation>Ca&amp;ncel</translation>
    </message>
</context>
<context>
    <name>WettbewerbsSucheWidget</name>
    <message>
        <source>&amp;Suchen</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <source>Suche &amp;zuruecksetzen</source>
        <translation>&amp;Reset search</translation>
    </message>
    <message>
        <source>Von-Datum nicht korrekt eingegeben</source>
        <translation>From date entered incorrectly</translation>
    </message>
    <message>
        <source>Der als Von-Datum angegebene Text %1 ist kein korrektes Datum. 

Datumsangaben muessen in der Form dd.mm.yyyy getaetigt werden.</source>
        <translation>The text %1 given as from date is no correct date. 

Dates must be entered as dd.mm.yyyy.</translation>
    </message>
    <message>
        <source>Bis-Datum nicht korrekt eingegeben</source>
        <translation>To date entered incorrectly</translation>
    </message>
    <message>
        <source>Der als Bis-Datum angegebene Text %1 ist kein korrektes Datum. 

Datumsangaben muessen in der Form dd.mm.yyyy getaetigt werden.</source>
        <translation>The text %1 given as to date is no correct date. 

Dates must be entered as dd.mm.yyyy.</translation>
    </message>
</context>
</TS>
