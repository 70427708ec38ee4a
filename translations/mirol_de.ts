<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="de">
<context>
    <name>ActionFactory</name>
    <message>
        <source>Daten &amp;importieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <comment>Tastenkombination importieren</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Verein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Mitglieder des Vereins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vereinshierarchie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mitglieder der Vereins&amp;hierarchie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Funktionstraeger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle &amp;fachlichen Daten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle &amp;technische Daten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datenberechtigungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Alle Daten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Neu Anmelden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Beenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <comment>Tastenkombination Programm beenden</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Mitgliederverwaltung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <comment>Tastenkombination oeffnen Mitgliederverwaltung</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oeffnet die Mitgliederverwaltung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A&amp;nlegen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Legt einen neuen Verein an</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aus&amp;waehlen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waehlt einen Verein aus und holt ihn in den Kontext</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ansehen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oeffnet die Daten eines Vereins zum nur lesenden Betrachten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oeffnet die Daten eines Vereins zum Aendern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Loeschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loescht einen Verein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <comment>Tastenkombination neuer Wettbewerb</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oeffnet einen neuen Wettbewerb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Oeffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <comment>Tastenkombination oeffnen Wettbewerb</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oeffnet einen Wettbewerb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <comment>Tastenkombination loeschen Wettbewerb</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loescht einen Wettbewerb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eigene &amp;Datenberechtigungen Ansehen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eigene Berechtigungen ansehen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Passwort Aendern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passwort Aendern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Benutzerverwaltung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oeffnet die Benutzerverwaltung.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Datenberechtigungen ein/ausschalten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aktiviert bzw. deaktiviert die Berechtigungen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log-&amp;Einstellungen verwalten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hier kann verwaltet werden, was und wieviel an Log-Ausgabe geschrieben wird.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Log-Meldungen ansehen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log-Meldungen ansehen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Sessions ansehen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sessions ansehen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ueber</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Informationen zur Programmversion</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BenutzerAttributeWidgetFactory</name>
    <message>
        <source>Benutzername</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passwort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verbindungs-URL zur Datenbank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passwort (Wiederholung)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name der Mirol-Datenbank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anmerkungen: Die Verbindungs-URL lautet immer %1, wenn es sich um eine Verbindung auf den eigenen Rechner handelt. Den Namen der Mirol-Datenbank koennen Sie bei der Voreinstellung belassen, ausser Sie wissen einen Grund warum Sie dies nicht wollen.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BenutzerBearbeitenDialog</name>
    <message>
        <source>Neuen Benutzer anlegen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Informationen zum Benutzer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passwort Aendern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Benutzer bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anmeldeberechtigt für GUI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anmeldeberechtigt für Web</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Mitglied waehlen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mitglied &amp;entfernen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mitgliedsnummer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nachname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neuen Benutzer &amp;speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aenderungen &amp;speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;chliessen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbre&amp;chen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kein Benutzername angegeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Feld Benutzername wurde nicht ausgefuellt.  Es wird aber benoetigt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Benutzername zu lang</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Benutzername darf hoechstens 12 Zeichen lang sein.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passworteingaben stimmen nicht ueberein.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die beiden Eingaben des Passworts stimmen nicht ueberein. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passworteingaben leer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Benutzer können nicht ohne Passwort angelegt werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte geben Sie das neue Passwort in beide Felder ein.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Benutzername schon vergeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es gibt schon einen Benutzer mit dem angegebenen Namen.  Bitte waehlen Sie einen anderen Benutzernamen.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BenutzerListe</name>
    <message>
        <source>Benutzername</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GUI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mitgliedsnummer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nachname</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BenutzerSucheDialog</name>
    <message>
        <source>Benutzer suchen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gefundene Benutzer, bitte einen davon auswaehlen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Benutzer auswaehlen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BenutzerSucheWidget</name>
    <message>
        <source>Anmeldeberechtigt für GUI-Anwendung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Egal?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mitgliedsnummer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anmeldeberechtigt für Webschnittstelle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nachname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Suchen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suchfelder &amp;zuruecksetzen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BenutzerVerwaltung</name>
    <message>
        <source>Benutzer suchen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moeglicherweise durch Neu, Bearbeiten oder Loeschen veraendertes Suchergebnis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Neu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Passwort zuruecksetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loesch&amp;en</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Datenberechtigungen bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;chliessen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Benutzerverwaltung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Root darf nicht geloescht werden</source>
        <translation>Root darf nicht geloescht werden</translation>
    </message>
    <message>
        <source>Der root-Benutzer kann nicht geloescht werden.</source>
        <translation>Der root-Benutzer kann nicht geloescht werden.</translation>
    </message>
    <message>
        <source>Benutzer wirklich loeschen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wollen Sie den Benutzer %1 wirklich loeschen?

 Falls Sie mit Ja antworten, kann er nicht mehr wiederhergestellt werden. Dies gilt auch für eventuell vorhandene Berechtigungen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Root darf nicht zurueckgesetzt werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Passwort des root-Benutzers kann hier nicht zurueckgesetzt werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passwort wirklich zuruecksetzen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wollen Sie das Passwort des Benutzers %1 wirklich zuruecksetzen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passwort erfolgreich zurueckgesetzt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Passwort des Benutzers %1 wurde auf %2 gesetzt.

Es sollte baldmoeglichst geaendert werden.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BerechtigungsModusDialog</name>
    <message>
        <source>Interner Fehler</source>
        <translation>Interner Fehler</translation>
    </message>
    <message>
        <source>Die Einstellung %1 ist mehrfach vorhanden.  Bitte kontaktieren Sie den Administrator.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Berechtigungen ein- oder ausschalten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aenderungen &amp;speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbre&amp;chen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BildAnzeigeWidget</name>
    <message>
        <source>Kein Bild vorhanden</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BildBearbeitenDialog</name>
    <message>
        <source>Bild hinzufuegen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bild ansehen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bild bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Einreicher auswaehlen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;parte auswaehlen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotieren gege&amp;n
 den Uhrzeigersinn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bild
 waehlen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotieren i&amp;m
 Uhrzeigersinn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bild
 ent&amp;fernen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bild Speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speichern
 &amp;ohne Schliessen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Speichern
 und Schliessen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;chliessen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mitgliedsnr.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datei auswaehlen, in die das Bild gespeichert werden soll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JPG-Dateien (*.jpg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bild nicht gespeichert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Bild konnte nicht in die Datei %1 geschrieben werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bilddatei auswaehlen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine jpg-Datei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es sind nur Dateien mit der Endung jpg erlaubt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kann Datei nicht oeffnen</source>
        <translation>Kann Datei nicht oeffnen</translation>
    </message>
    <message>
        <source>Die ausgewaehlte Bilddatei konnte leider nicht geoeffnet werden. Bitte pruefen Sie, ob Sie ausreichende Berechtigungen dafuer haben.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dateiname nicht erlaubt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Dateinamen von Bilddateien dürfen nur die Zeichen A-Z, a-z, 0-9 sowie Umlaute, Punkte, Plus- und Minuszeichen, Leerzeichen, das Rautenzeichen sowie Unterstriche enthalten.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler beim Lesen der Datei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Bilddatei ist entweder leer oder konnte aus einem anderen Grund nicht gelesen werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei enthaelt kein lesbares jpg-Bild.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formatgroesse zu gross</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Bild ist mit %1x%2 Pixel groesser als die maximal erlaubte Formatgroesse von %3x%4 Pixel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dateigroesse zu gross</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Bilddatei ist mit %1 Kilobyte groesser als die maximal erlaubte Dateigroesse von %2 Kilobyte.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kein Einreicher ausgewaehlt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte waehlen Sie einen Einreicher fuer das Bild aus.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Sparte ausgewaehlt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte waehlen Sie eine Sparte fuer das Bild aus.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Falsches Zeichen in Bildnummer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die wettbewerbslokale Nummer darf kein Minus-Zeichen enthalten.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Bildnummer vorhanden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es wurde keine Bildnummer angegeben.

Die Bildnummer setzt sich zusammen aus der Mitgliedsnummer des Einreichers, sowie einer zusaetzlichen Nummer die ueber alle Bilder des Einreichers eindeutig sein muss.  

 Bitte waehlen Sie eine Nummer, die fuer diesen Einreicher noch nicht vergeben wurde.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bildnummer doppelt vergeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Bildnummer setzt sich zusammen aus der Mitgliedsnummer des Einreichers, sowie einer zusaetzlichen Nummer die ueber alle Bilder des Einreichers eindeutig sein muss.  

 Die angegebene Bildnummer wurde bereits vergeben.  Bitte waehlen Sie eine andere.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bilddaten nicht vollstaendig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte fuellen Sie zunaechst die Bilddaten (insbesondere den Teilnehmer und die Sparte) vollstaendig aus.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interner Fehler</source>
        <translation>Interner Fehler</translation>
    </message>
    <message>
        <source>Es wurde kein Erster Durchgang zu diesem Bild gefunden.  Diesen sollte es aber bereits geben.

Dies ist ein interner Fehler.  Bitte kontaktieren Sie den Administrator.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wertung schon begonnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Wertung zu diesem Bild hat schon begonnen oder ist schon abgeschlossen.  Daher kann das Bild nicht angelegt werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keinen Teilnehmer ausgewaehlt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nur Wettbewerbsteilnehmer koennen ein Bild fuer einen Wettbewerb einreichen. Bitte nehmen Sie die gewuenschte Person zunaechst als Teilnehmer in den Wettbewerb auf. Danach koennen Sie die Zuordnung des Einreichers wiederholen.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BildListe</name>
    <message>
        <source>Vorname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nachname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mitgliedsnr.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sparte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bewertung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Themenbereich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Titel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BildWidgetFactory</name>
    <message>
        <source>Wettbewerb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eingereicht von</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sparte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Titel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Themenbereich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nummer im Wettbewerb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Globale Nummer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BilderSucheWidget</name>
    <message>
        <source>&amp;Suchen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suche &amp;zuruecksetzen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BilderWertungsDialog</name>
    <message>
        <source>Wertungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bilddetails &amp;ansehen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Vollbild ansehen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Einzelwertungen ansehen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;chliessen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSVDataExporter</name>
    <message>
        <source>Interner Fehler</source>
        <translation>Interner Fehler</translation>
    </message>
    <message>
        <source>Erwartete Spalte nicht vorhanden: %1</source>
        <translation>Erwartete Spalte nicht vorhanden: %1</translation>
    </message>
    <message>
        <source>Kann Datei nicht oeffnen</source>
        <translation>Kann Datei nicht oeffnen</translation>
    </message>
    <message>
        <source>Die Datei %1 kann leider nicht geoeffnet bzw. angelegt werden.</source>
        <translation>Die Datei %1 kann leider nicht geoeffnet bzw. angelegt werden.</translation>
    </message>
</context>
<context>
    <name>CSVDataImporter</name>
    <message>
        <source>Fehlerhafte Anfuehrungszeichen in Zeile %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beim Einlesen der Zeile %1 der CSV-Datei: Es ist eine ungerade Zahl an Anfuehrungszeichen vorhanden.Alles innerhalb eines Paares von Anfuehrungszeichen wird als ein Wort angesehen, daher ist diese Zeile fehlerhaft.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Datensaetze gelesen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeile %1 der CSV-Datei ist zu kurz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das erste Wort jeder Zeile der CSV-Datei muss angeben, ob es sich um Schema-Information (%1) oder um Daten (%2) handelt. Das zweite muss den Entitaetsnamen angeben, die restlichen Woerter enthalten Attributnamen bzw. Daten.  Zeile %3 enthaelt weniger als zwei Woerter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeile %1 der CSV-Datei ist weder Schema- noch Datenzeile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das erste Wort jeder Zeile der CSV-Datei muss die Art der in der Zeile gespeicherten Information angeben. Erlaubt sind Schema, Daten, DatenmodellVersion, GeneratorVersion und GeschriebenAm. Das erste Wort von Zeile %1 ist aber keines dieser Schluesselwoerter!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beginne mit dem Lesen der Daten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beginne mit dem Vorverarbeiten der Daten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV-Datei enthaelt mehrfache Schemainformation zur Entitaet %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Schemainformation zur Entitaet %1 ist mehrfach vorhanden, u.a. in Zeile %2.  Sie darf nur genau einmal vorkommen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leeres Datenwort in Schemabeschreibung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Schemabeschreibung zur Tabelle %1 enthaelt an Position %2 ein leeres Datenwort.  Dies ist nicht erlaubt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehlende Schemainformation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zur Tabelle %1 ist keine Schemainformation vorhanden. Bitte ergaenzen Sie eine Schema-Zeile fuer diese Tabelle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import in abstrakte Entitaet nicht moeglich.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die in den zu importierenden Daten angegebene Tabelle %1 existiert nicht im Datenmodell.  Wohl aber existiert eine abstrakte Entitaet gleichen Namens.  Diese dient aber nur der programminternen Organisation und hat keine Entsprechung auf der Datenbank.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datenzeile zu kurz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datenzeile %1 zur Tabelle %2 ist zu kurz.  Sie muss Datenworte zu allen Eintraegen in der dazugehoerigen Schemazeile enthalten.  Die Schemazeile enthaelt %3 Datenworte, die Datenzeile aber %4 Datenworte. 

Falls die Importdatei von Hand erstellt wurde, korrigieren Sie bitte Schema- oder Datenzeile.  Falls sie automatisch erzeugt wurde, kontaktieren Sie bitte den Administrator.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datenwort ohne Entsprechung im Schema</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In der Datenzeile %1 zur Tabelle %2 steht an Position %3 ein Datenwort, das keine Entsprechung in der Schemazeile zur Tabelle %2 hat. 

Falls die Importdatei von Hand erstellt wurde, korrigieren Sie bitte Schema- oder Datenzeile.  Falls sie automatisch erzeugt wurde, kontaktieren Sie bitte den Administrator.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Doppelte Zeile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es darf in der CSV-Datei nur genau eine Zeile geben, die mit dem Schluesselwort %1 beginnt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datei nicht lesbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kann die Datei %1 nicht oeffnen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Falsche Zeilenlaenge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Zeile, die mit dem Schluesselwort %1 beginnt muss inklusive des Schluesselworts genau zwei Datenworte haben.  Sie hat aber %2 Datenworte.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ungueltiger Zeitstempel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Zeitstempel %1 ist nicht gueltig.  Zeitstempel in csv-Dateien muessen das Format dd.MM.yyyy hh:mm:ss haben.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datei nicht im Format UTF-8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei ist nicht im Format UTF-8 gespeichert: Zeile %1 enthaelt Zeichen, die in UTF-8 nicht gueltig sind.  Bitte speichern Sie die Datei im Format UTF-8 (in einer Tabellenkalkulation: &quot;CSV UTF-8&quot;) und importieren Sie sie dann nochmals.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehlerhafte Verweiskette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In Zeile %2, der Schemazeile zur Tabelle %3, ist die Spaltenueberschrift an Position %1 eine Kette von %4 Gliedern.  Erlaubt sind hoechstens %5 Glieder: keine Spalte des Datenmodells ist laenger.  Bitte ueberpruefen Sie diese Zeile.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DataExporter</name>
    <message>
        <source>Kann Datei nicht oeffnen</source>
        <translation>Kann Datei nicht oeffnen</translation>
    </message>
    <message>
        <source>Die Datei %1 kann leider nicht geoeffnet bzw. angelegt werden.</source>
        <translation>Die Datei %1 kann leider nicht geoeffnet bzw. angelegt werden.</translation>
    </message>
    <message>
        <source>Datenmodell-Information fehlerhaft</source>
        <translation>Datenmodell-Information fehlerhaft</translation>
    </message>
    <message>
        <source>Die Datenmodell-Informationen (Version etc.) konnten nicht sauber geladen werden. 

Bitte kontaktieren Sie den Administrator.</source>
        <translation>Die Datenmodell-Informationen (Version etc.) konnten nicht sauber geladen werden. 

Bitte kontaktieren Sie den Administrator.</translation>
    </message>
    <message>
        <source>Die Datenmodellversion fehlt auf der Datenbank. Bitte kontaktieren Sie den Administrator.</source>
        <translation>Die Datenmodellversion fehlt auf der Datenbank. Bitte kontaktieren Sie den Administrator.</translation>
    </message>
    <message>
        <source>Die Generatorversion fehlt auf der Datenbank. Bitte kontaktieren Sie den Administrator.</source>
        <translation>Die Generatorversion fehlt auf der Datenbank. Bitte kontaktieren Sie den Administrator.</translation>
    </message>
    <message>
        <source>Interner Fehler</source>
        <translation>Interner Fehler</translation>
    </message>
    <message>
        <source>Die Klasse %1 gehoert zu keiner Tabelle des Datenmodells.</source>
        <translation>Die Klasse %1 gehoert zu keiner Tabelle des Datenmodells.</translation>
    </message>
</context>
<context>
    <name>DataImporter</name>
    <message>
        <source>Datei nicht lesbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kann die Datei %1 nicht oeffnen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import begonnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daten aus Datei geladen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daten geschrieben, beginne mit Nachbearbeitungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import erfolgreich beendet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pruefung auf korrekte Syntax der Basistypen erfolgreich abgeschlossen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle aus der Eingabedatei referenzierten Dateien sind vorhanden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pruefungen und Konvertierungen erfolgreich abgeschlossen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fremdschluesselbeziehungen erfolgreich aufgeloest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zuordnung zu Tupeln auf der Datenbank erfolgreich hergestellt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplikaterkennung erfolgreich abgeschlossen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datenmodell-Information fehlerhaft</source>
        <translation>Datenmodell-Information fehlerhaft</translation>
    </message>
    <message>
        <source>Die Datenmodell-Informationen (Version etc.) konnten nicht sauber geladen werden. 

Bitte kontaktieren Sie den Administrator.</source>
        <translation>Die Datenmodell-Informationen (Version etc.) konnten nicht sauber geladen werden. 

Bitte kontaktieren Sie den Administrator.</translation>
    </message>
    <message>
        <source>Keine Datenmodellversion angegeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es wurde keine Datenmodellversion in der Importdatei angegeben. Diese kann in einer Zeile der Format &quot;DatenmodellVersion;version&quot; angegeben werden, wobei statt &quot;version&quot; die Datenmodellversion angegeben wird. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abweichende Datenmodellversion erkannt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datenmodellversion des Programms ist %1, die in der Importdatei aber %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kein Import/Export-Schluessel vorhanden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fuer die Tabelle %1 ist kein Import/Export-Schluessel vorhanden.  

Dies ist hoechstwahrscheinlich ein Fehler im Datenmodell.  Bitte kontaktieren Sie den Administrator.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interner Fehler</source>
        <translation>Interner Fehler</translation>
    </message>
    <message>
        <source>Suchkriterien fuer Suche auf der Datenbank enthalten Verweis auf Tupel in den Importdaten. 

Dies ist ein interner Fehler.  Bitte kontaktieren Sie den Administrator.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datensatz nicht eindeutig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es gibt mehrere Datensaetze auf der Datenbank, die in Bezug auf den Importschluessel gleich sind.  Im einzelnen sind die Datensaetze mit den IDs %1 in der Tabelle %2 problematisch (maximal 10 werden ausgegeben). Daher ist keine Entscheidung moeglich, welcher dieser Datensaetze ueberschrieben werden muss.

Es koennte sich hierbei um eine Dateninkonsistenz handeln.  Bitte kontaktieren Sie den Administrator.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbildung auf Datenbank bei %1 Datensaetzen hergestellt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Datensatz der Tabelle %1 in Zeile %2 hat den Importschluessel %3, der auf der Datenbank einem Datensatz eines anderen Vereins gehoert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es gibt mehrere Datensaetze in dem Importdaten, die in Bezug auf den Importschluessel gleich sind.  Einer davon gehoert zur Tabelle %1 und hat den folgenden Inhalt: 

%2
Daher ist keine Entscheidung moeglich, welcher dieser Datensaetze gelten soll. 

Bitte korrigieren Sie die Importdaten oder kontaktieren Sie den Administrator.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplikaterkennung auf %1 Datensaetzen durchgefuehrt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beginne mit Fremdschluesselaufloesung...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loese Fremdschluesselbeziehungen auf: Durchlauf %1,  %2 von %3 Datensaetzen des Durchlaufs verarbeitet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loese Fremdschluesselbeziehungen auf: Durchlauf %1, noch %2 Datensaetze offen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import nicht moeglich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Import ist nicht moeglich, da nicht alle Querverweise zwischen (a) Datensaetzen der Importdatei untereinander und (b) Datensaetzen der Importdatei und der Datenbank aufgeloest werden konnten.

Im Detail gab es folgende Probleme: 
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeile %1: Der Verweis %2 auf die Tabelle %3 konnte nicht aufgeloest werden.  In der Importdatei steht folgendes: %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verweis nicht eindeutig aufloesbar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Verweis %1 ist fuer einen Datensatz der Tabelle %4 nicht eindeutig aufloesbar. Es gibt %2 Treffer auf der Datenbank und %3 Treffer in den gerade importierten Daten. 

Ist der Import/Export-Schluessel der entsprechenden Tabelle wirklich in allen Faellen eindeutig?  Enthalten die Import-Daten eventuell Duplikat-Datensaetze (z.B. mehrere gleiche Zeilen)? 

Bitte pruefen Sie ihre Import-Daten oder kontaktieren Sie Ihren Administrator. 

Der Inhalt einiger Felder des Datensatzes: 
 %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Binaerdaten werden nicht aus der Importdatei selbst, sondern aus separaten Dateien importiert.  In der Importdatei befinden sich nur Verweise auf die zu importierenden separaten Binaerdateien. 

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datum falsch angegeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fuer den Pfad %1 der Tabelle %2 wird ein Datumswert erwartet.  Datumswerte werden im Format dd.mm.yyyy erwartet, wobei fuehrende Nullen weggelassen werden duerfen.

Der angegebene Text %3 kann daher nicht als Datum erkannt werden.  Bitte korrigieren Sie ihn.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeitstempel falsch angegeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fuer den Pfad %1 der Tabelle %2 wird ein Zeitstempel erwartet.  Zeitstempel werden im Format Datumswerte werden im Format dd.mm.yyyy hh:mm:ss erwartet, wobei fuehrende Nullen beim Datum weggelassen werden duerfen.

Der angegebene Text &quot;%3&quot; kann daher nicht als Zeitstempel erkannt werden.  Bitte korrigieren Sie ihn.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zahl falsch angegeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fuer den Pfad %1 der Tabelle %2 wird eine Ganzzahl ohne Nachkommastellen erwartet. 

Der angegebene Text &quot;%3&quot; kann nicht als solche erkannt werden.  Bitte korrigieren Sie ihn.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fuer den Pfad %1 der Tabelle %2 wird eine Ganzzahl ohne Nachkommastellen erwartet.

Der angegebene Text &quot;%3&quot; kann nicht als solche erkannt werden.  Bitte korrigieren Sie ihn.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fuer den Pfad %1 der Tabelle %2 wird eine Fliesskommazahl (mit oder ohne Nachkommastellen) erwartet.

Der angegebene Text &quot;%3&quot; kann nicht als solche erkannt werden.  Bitte korrigieren Sie ihn.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wahrheitswert falsch angegeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fuer den Pfad %1 der Tabelle %2 wird ein Wahrheitswert erwartet.  Der Text &quot;true&quot; steht dabei fuer &quot;wahr&quot;, der Text &quot;false&quot; fuer falsch.  Beispiel: Bei einem inaktiven Verein sollte unter &quot;inaktiv&quot;der Text &quot;true&quot; stehen, bei einem aktiven der Text &quot;false&quot;.

Der angegebene Text &quot;%3&quot; kann nicht als Wahrheitswert erkannt werden.  Bitte korrigieren Sie ihn.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Technischer Fehler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Attribut %1 der Tabelle %2 scheint einen hierfuer nicht erlaubten Pfad zu haben. 

Bitte kontaktieren Sie den Administrator.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kann Datei nicht oeffnen</source>
        <translation>Kann Datei nicht oeffnen</translation>
    </message>
    <message>
        <source>Die Binaerdatei %1 ist entweder nicht vorhanden, oder konnte nicht geoeffnet werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das AttributeData zum Attribut %1 von Tabelle %2 ist kein Value.  

 Dies ist ein technischer Fehler. Bitte kontaktieren Sie den Administrator.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Binaerdatei %1 konnte leider nicht geoeffnet werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler beim Lesen der Datei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Binaerdatei %1 ist entweder leer, oder konnte aus einem anderen Grund nicht gelesen werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kein Schema fuer Entitaet %1 im DataSet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unbekannter Pfad gefunden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In der Importdatei ist ein Pfad %1 fuer Datensaetze der Tabelle %2 angegeben.  Dieser ist laut Datenmodell nicht erlaubt. Bitte beheben Sie den Fehler, oder kontaktieren Sie den Administrator.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kein Primaerschluessel definiert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es ist kein Primaerschluessel vorhanden. Bitte kontaktieren Sie den Administrator.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Datensaetze geschrieben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Datensatz, auf den der Verweis %1 in Zeile %2 der Tabelle %3 zeigt, wurde nicht geschrieben.  Bitte kontaktieren Sie den Administrator.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passe Fremdschluessel an: %1 Datensaetze bearbeitet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bilddatei zu gross</source>
        <translation>Bilddatei zu gross</translation>
    </message>
    <message>
        <source>Die Binaerdatei %1 ist mit %2 groesser als %3. Mehr nimmt die Datenbank nicht an (Einstellung max_allowed_packet des Servers). Gezaehlt wird das Bild so, wie es zur Datenbank geht: ein Byte, das dabei maskiert werden muss, zaehlt doppelt.

Bitte verkleinern Sie das Bild, oder bitten Sie den Administrator, max_allowed_packet zu erhoehen. Es wurde nichts importiert.</source>
        <translation>Die Binaerdatei %1 ist mit %2 groesser als %3. Mehr nimmt die Datenbank nicht an (Einstellung max_allowed_packet des Servers). Gezaehlt wird das Bild so, wie es zur Datenbank geht: ein Byte, das dabei maskiert werden muss, zaehlt doppelt.

Bitte verkleinern Sie das Bild, oder bitten Sie den Administrator, max_allowed_packet zu erhoehen. Es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>Vereinsnummer ohne fuehrende Nullen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeile %1: Der Verein mit der Nummer %2 ist neu, doch in Zeile %3 steht schon ein neuer Verein mit der Nummer %4.  Die beiden Nummern unterscheiden sich nur in fuehrenden Nullen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeile %1: Der Verein mit der Nummer %2 ist neu, doch auf der Datenbank gibt es schon den Verein mit der Nummer %3.  Die beiden Nummern unterscheiden sich nur in fuehrenden Nullen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mitgliedsnummer ohne fuehrende Nullen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeile %1: Das Mitglied mit der Nummer %2 ist neu, doch in Zeile %3 steht schon ein neues Mitglied desselben Vereins mit der Nummer %4.  Auf drei Stellen aufgefuellt ist das dieselbe Nummer %5.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeile %1: Das Mitglied mit der Nummer %2 ist neu, doch sein Verein hat auf der Datenbank schon ein Mitglied mit der Nummer %3.  Auf drei Stellen aufgefuellt ist das dieselbe Nummer %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zu wenig Arbeitsspeicher</source>
        <translation>Zu wenig Arbeitsspeicher</translation>
    </message>
    <message>
        <source>Die Datei %1 ist zu gross fuer den verfuegbaren Arbeitsspeicher: Beim Import reichte der Speicher nicht aus.  Es wurde nichts importiert.  Schliessen Sie andere Programme oder importieren Sie die Datei auf einem Rechner mit mehr Arbeitsspeicher.</source>
        <translation>Die Datei %1 ist zu gross fuer den verfuegbaren Arbeitsspeicher: Beim Import reichte der Speicher nicht aus.  Es wurde nichts importiert.  Schliessen Sie andere Programme oder importieren Sie die Datei auf einem Rechner mit mehr Arbeitsspeicher.</translation>
    </message>
    <message>
        <source>Die Daten der Datei %1 wurden importiert.  Danach reichte der Arbeitsspeicher nicht aus, um die Arbeiten nach dem Import abzuschliessen (die Datenbankkonten importierter Benutzer anlegen, die Codes neu laden).</source>
        <translation>Die Daten der Datei %1 wurden importiert.  Danach reichte der Arbeitsspeicher nicht aus, um die Arbeiten nach dem Import abzuschliessen (die Datenbankkonten importierter Benutzer anlegen, die Codes neu laden).</translation>
    </message>
    <message>
        <source>Die Datei %1 ist zu gross fuer den verfuegbaren Arbeitsspeicher: Ihr Import braucht bis zu %2, verfuegbar sind %3.  Es wurde nichts importiert.  Schliessen Sie andere Programme oder importieren Sie die Datei auf einem Rechner mit mehr Arbeitsspeicher.</source>
        <translation>Die Datei %1 ist zu gross fuer den verfuegbaren Arbeitsspeicher: Ihr Import braucht bis zu %2, verfuegbar sind %3.  Es wurde nichts importiert.  Schliessen Sie andere Programme oder importieren Sie die Datei auf einem Rechner mit mehr Arbeitsspeicher.</translation>
    </message>
    <message>
        <source>Wahrscheinlich hat eine Tabellenkalkulation die fuehrenden Nullen entfernt, weil sie die Werte als Zahlen gelesen hat.</source>
        <translation>Wahrscheinlich hat eine Tabellenkalkulation die fuehrenden Nullen entfernt, weil sie die Werte als Zahlen gelesen hat.</translation>
    </message>
    <message>
        <source>Bitte oeffnen Sie die exportierte Datei noch einmal und legen Sie im Import-Dialog der Tabellenkalkulation alle Spalten als Text fest, bevor Sie sie bearbeiten und speichern: Dann behalten Werte wie 007, 031 und 01067 ihre Nullen.  Tippen Sie eine Nummer in eine Zelle, die nicht als Text festgelegt ist, so setzen Sie einen Apostroph davor (&apos;031).</source>
        <translation>Bitte oeffnen Sie die exportierte Datei noch einmal und legen Sie im Import-Dialog der Tabellenkalkulation alle Spalten als Text fest, bevor Sie sie bearbeiten und speichern: Dann behalten Werte wie 007, 031 und 01067 ihre Nullen.  Tippen Sie eine Nummer in eine Zelle, die nicht als Text festgelegt ist, so setzen Sie einen Apostroph davor (&apos;031).</translation>
    </message>
    <message>
        <source>Zeile %1, %2: %3 statt %4</source>
        <translation>Zeile %1, %2: %3 statt %4</translation>
    </message>
    <message>
        <source>Zeile %1, %2: %3 wie %4 in Zeile %5</source>
        <translation>Zeile %1, %2: %3 wie %4 in Zeile %5</translation>
    </message>
    <message>
        <source>Werte ohne fuehrende Nullen</source>
        <translation>Werte ohne fuehrende Nullen</translation>
    </message>
    <message>
        <source>Weitere Werte ohne ihre fuehrenden Nullen:</source>
        <translation>Weitere Werte ohne ihre fuehrenden Nullen:</translation>
    </message>
    <message>
        <source>und %1 weitere</source>
        <translation>und %1 weitere</translation>
    </message>
    <message>
        <source>Zeile %1: Das Mitglied mit der Nummer %2 ist neu, doch eine Mitgliedsnummer im Verein hat mindestens drei Stellen: Mit ihren fuehrenden Nullen lautet sie %3.</source>
        <translation>Zeile %1: Das Mitglied mit der Nummer %2 ist neu, doch eine Mitgliedsnummer im Verein hat mindestens drei Stellen: Mit ihren fuehrenden Nullen lautet sie %3.</translation>
    </message>
    <message>
        <source>Wert ohne fuehrende Nullen</source>
        <translation>Wert ohne fuehrende Nullen</translation>
    </message>
    <message>
        <source>Zeile %1: In der Spalte %2 steht %3, auf der Datenbank aber %4.  Die beiden Werte unterscheiden sich nur in fuehrenden Nullen.</source>
        <translation>Zeile %1: In der Spalte %2 steht %3, auf der Datenbank aber %4.  Die beiden Werte unterscheiden sich nur in fuehrenden Nullen.</translation>
    </message>
    <message>
        <source> Auf der Datenbank gibt es in der Tabelle %1 den Datensatz mit %2 &quot;%3&quot;: Vielleicht hat eine Tabellenkalkulation dessen fuehrende Nullen entfernt.</source>
        <translation> Auf der Datenbank gibt es in der Tabelle %1 den Datensatz mit %2 &quot;%3&quot;: Vielleicht hat eine Tabellenkalkulation dessen fuehrende Nullen entfernt.</translation>
    </message>
    <message>
        <source>Wo die Datei den laengeren Wert hat, fehlen dem Wert auf der Datenbank fuehrende Nullen, wahrscheinlich seit einem frueheren Import.  Korrigieren Sie ihn %1, danach laesst sich die Datei importieren.</source>
        <translation>Wo die Datei den laengeren Wert hat, fehlen dem Wert auf der Datenbank fuehrende Nullen, wahrscheinlich seit einem frueheren Import.  Korrigieren Sie ihn %1, danach laesst sich die Datei importieren.</translation>
    </message>
    <message>
        <source> oder </source>
        <translation> oder </translation>
    </message>
    <message>
        <source>im Formular &quot;Mitglied bearbeiten&quot; der Mitgliederverwaltung</source>
        <translation>im Formular &quot;Mitglied bearbeiten&quot; der Mitgliederverwaltung</translation>
    </message>
    <message>
        <source>im Formular &quot;Verein bearbeiten&quot;</source>
        <translation>im Formular &quot;Verein bearbeiten&quot;</translation>
    </message>
    <message>
        <source>in dem Fenster, das diesen Datensatz bearbeitet</source>
        <translation>in dem Fenster, das diesen Datensatz bearbeitet</translation>
    </message>
</context>
<context>
    <name>DateLineEdit</name>
    <message>
        <source>Datum falsch angegeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Eingabe %1 ist kein gueltiges Datum.

Bitte geben Sie das Datum im Format dd.mm.yyyy an.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DurchgangBearbeitenDialog</name>
    <message>
        <source>Einstellungen zum Durchgang ansehen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einstellungen zum Durchgang bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feld darf nicht ausgefuellt werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wert nicht erlaubt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Im ersten Durchgang duerfen die Felder &quot;Von Prozent der Rangliste&quot; bzw. &quot;Bis Prozent der Rangliste&quot; nicht ausgefuellt werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In der Zeile fuer die Gesamtwertung duerfen die Felder &quot;Von Prozent der Rangliste&quot;, &quot;Bis Prozent der Rangliste&quot;, &quot;Minimal erlaubte Bewertung&quot;, &quot;Maximale erlaubte Bewertung&quot; nicht ausgefuellt werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Felder &quot;Von Prozent der Rangliste&quot; und &quot;Bis Prozent der Rangliste&quot;, muessen jeweils einen Wert zwischen 0 und 100 haben.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimal erlaubte Bewertung fehlt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte geben Sie die minimal erlaubte Bewertung an.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximal erlaubte Bewertung fehlt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte geben Sie die maximal erlaubte Bewertung an.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Felder &quot;Minimal erlaubte Bewertung&quot; und &quot;Maximale erlaubte Bewertung&quot; muessen jeweils einen Wert zwischen 1 und 10 haben.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Minimalwert darf nicht groesser als der Maximalwert sein.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Sortierung angegeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte geben Sie eine Sortierung an.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DurchgangWidgetFactory</name>
    <message>
        <source>Art</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Von Prozent der Rangliste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bis Prozent der Rangliste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimal erlaubte Bewertung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximal erlaubte Bewertung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sparte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jugend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sortierung</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DurchgangsListe</name>
    <message>
        <source>Sparte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jugend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Art</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SortierModus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min. erlaubte
 Bewertung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max. erlaubte
 Bewertung</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DurchgangsSucheWidget</name>
    <message>
        <source>&amp;Suchen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditDialog</name>
    <message>
        <source>Aenderungen &amp;speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;chliessen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbre&amp;chen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EinzelwertungBearbeitenDialog</name>
    <message>
        <source>Informationen zur Bewertung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bewertung bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte geben Sie eine Bewertung im zulaessigen Bereich von %1 bis %2 ein.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Bewertung eingegeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bewertung nicht zulaessig</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EinzelwertungsListe</name>
    <message>
        <source>Bewertung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nachname</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EinzelwertungsListenDialog</name>
    <message>
        <source>S&amp;chliessen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einzelwertungen zum Bild</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EventLogCategoryChooseDialog</name>
    <message>
        <source>Choose a category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kategorie &amp;waehlen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Keine Kategorie waehlen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbre&amp;chen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EventLogCategoryList</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EventLogEditDialog</name>
    <message>
        <source>&amp;Kategorie waehlen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kategorie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code-Standort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level-Operand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ausgabe auf Konsole</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ausgabe in EventLog-Tabelle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kein Log-Level angegeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Falls ein Log-Level-Operand angegeben wird, muss auch ein Log-Level angegeben werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Illegaler Log-Level-Operand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Als Log-Level-Operand duerfen nur &lt;,&lt;=,=,&gt;=,&gt; verwendet werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kein Log-Level-Operand angegeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Falls ein Log-Level angegeben wird, muss auch ein Log-Level-Operand angegeben werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log-Level nicht korrekt eingegeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Log-Level ist eine ganze Zahl, ueblicherweise im Bereich 0 bis 9.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EventLogList</name>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeitstempel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log-Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kategorie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EventLogSearchWidget</name>
    <message>
        <source>Bitte geben Sie eine gueltige Zahl ein, oder lassen Sie das Feld leer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Von-Zeitstempel nicht korrekt eingegeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der als Von-Zeitstempel angegebene Text %1 ist kein korrekter Zeitstempel. 

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bis-Zeitstempel nicht korrekt eingegeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der als Bis-Zeitstempel angegebene Text %1 ist kein korrekter Zeitstempel. 

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Von-Level ist keine Zahl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bis-Level ist keine Zahl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Von-Id ist keine Zahl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bis-Id ist keine Zahl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rechner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeitstempel &gt;=</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>und &lt;=</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Kategorie Waehlen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kategorie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log-Level &gt;=</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID &gt;=</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EventLogSettingsList</name>
    <message>
        <source>Kategorie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code-Standort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level-Operand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Konsolenausgabe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datenbankausgabe</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EventLogViewDialog</name>
    <message>
        <source>Logeintrag ansehen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zehn Eintraeger v&amp;or</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rechner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kategorie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeitstempel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logeintrag importiert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code-Standort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExterneJurorenListe</name>
    <message>
        <source>Vorname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nachname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Staat</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExtractThread</name>
    <message>
        <source>Fehler beim Anmelden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Verbindung zur Datenbank konnte nicht hergestellt werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interner Fehler</source>
        <translation>Interner Fehler</translation>
    </message>
    <message>
        <source>Unbekannter Fehler</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FotographischeTitelListe</name>
    <message>
        <source>Titel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Art</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verleihungsdatum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Höchster</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FunktionstraegerBearbeitenDialog</name>
    <message>
        <source>Neuen Funktionstraeger festlegen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Informationen zum Funktionstraeger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Funktionstraeger bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neuen Funktionstraeger &amp;speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Mitglied waehlen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mitgliedsnr.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Funktion nicht angegeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte geben Sie die Funktion an.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mitglied nicht angegeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte geben Sie das betreffende Mitglied an.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FunktionstraegerListe</name>
    <message>
        <source>Funktion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Funktion (Freitext)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nachname</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GrunddatenBearbeitenDialog</name>
    <message>
        <source>Interner Fehler</source>
        <translation>Interner Fehler</translation>
    </message>
    <message>
        <source>Zum Wettbewerb muss es genau eine Jurierung geben.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neuen Wettbewerb anlegen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grunddaten ansehen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grunddaten bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neuen Wettbewerb &amp;speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aenderungen &amp;speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;chliessen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbre&amp;chen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GrunddatenBearbeitenWidget</name>
    <message>
        <source>Wettbewerbsdaten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ansehen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Verein waehlen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Festlegungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zum Beispiel 1024x768</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zum Beispiel 800KB oder 2MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hat keinen Namen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datum nicht korrekt angegeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der als Datum angegebene Text %1 ist kein korrektes Datum. 

Datumsangaben muessen in der Form dd.mm.yyyy getaetigt werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kein Name angegeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte geben Sie einen Namen fuer den Wettbewerb an.  

Ihre Aenderungen konnten daher leider NICHT gespeichert werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Nummer angegeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte geben Sie eine Nummer fuer den Wettbewerb an.

Ihre Aenderungen konnten daher leider NICHT gespeichert werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wettbewerbsnummer schon vergeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es gibt schon einen Wettbewerb mit dieser Nummer.  Bitte waehlen Sie eine andere.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kein Jurierungsmodus angegeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte geben Sie einen Jurierungsmodus an.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Anzahl Durchgaenge angegeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte geben Sie die Anzahl der Durchgaenge an</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anzahl Bilder fuer Wertung nicht angegeben.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte geben Sie die Anzahl der besten Bilder pro Teilnehmer und Sparte, die fuer die Teilnehmerwertung herangezogen werden sollen an.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anzahl Sparten fuer Kombination nicht angegeben.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte geben Sie die Anzahl der besten Sparten an, die bei der Kombinationswertung beruecksichtigt werden sollen.  Die an den Sparten separat getaetigten Einstellungen bleiben davon unberuehrt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anzahl Teilnehmer fuer Vereinswertung nicht angegeben.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte geben Sie die Anzahl der besten Teilnehmer an, die pro Verein bei der Vereinswertung beruecksichtigt werden sollen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximale Formatgroesse falsch angegeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die maximale Formatgroesse wurde falsch angegeben.

Sie kann entweder weggelassen werden (dann ist jede Formatgroesse erlaubt), oder im Format 1024x768 angegeben werden.  Die Zahlen muessen dabei ein bis vierstellig sein.

Ihre Aenderungen konnten daher leider NICHT gespeichert werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximale Dateigroesse falsch angegeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die maximale Dateigroesse fuer Bilder wurde falsch angegeben.

Sie kann entweder weggelassen werden (dann ist jede Dateigroesse erlaubt), oder im Format 750 kb bzw. 1MB angegeben werden.  Die Zahl darf dabei hoechstens vierstellig sein, Gross- und Kleinschreibung wird ignoriert.

Ihre Aenderungen konnten daher leider NICHT gespeichert werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der als fruehestmoegliches Jugend-Geburtsdatum angegebene Text %1 ist kein korrektes Datum. 

Datumsangaben muessen in der Form dd.mm.yyyy getaetigt werden.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HilfeUeberDialog</name>
    <message>
        <source>Informationen zu Mirol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nicht bekannt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programmversion:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SVN-Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datenmodell-Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datenmodellgenerator-Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;chliessen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImpExpSchema</name>
    <message>
        <source>Die Entitaet ist nicht bekannt.</source>
        <translation>Die Entitaet ist nicht bekannt.</translation>
    </message>
    <message>
        <source>Eine Entitaet (Tabelle) namens %1 gibt es im Datenmodell nicht.</source>
        <translation>Eine Entitaet (Tabelle) namens %1 gibt es im Datenmodell nicht.</translation>
    </message>
    <message>
        <source>Fehlerhafte Verweiskette</source>
        <translation>Fehlerhafte Verweiskette</translation>
    </message>
    <message>
        <source>Attribut nicht vorhanden</source>
        <translation>Attribut nicht vorhanden</translation>
    </message>
    <message>
        <source>In der Tabelle %1 gibt es kein Attribut namens %2.Bitte pruefen Sie Ihre Spaltenueberschriften in der Schemazeile.</source>
        <translation>In der Tabelle %1 gibt es kein Attribut namens %2.Bitte pruefen Sie Ihre Spaltenueberschriften in der Schemazeile.</translation>
    </message>
    <message>
        <source>Eine Spaltenueberschrift der Form a.b.c kennzeichnet eine Kette von Verweisen auf andere Tabelle, um das Ziel eines Verweises eindeutig bestimmen zu koennen. Nur das letzte Glied einer solchen Kette darf ein Attribut bezeichnen, das keinen Verweis darstellt.  Diese Regel wurde hier verletzt.Bitte ueberpruefen Sie das Glied %1 in der Schemazeile zur Tabelle %2.</source>
        <translation>Eine Spaltenueberschrift der Form a.b.c kennzeichnet eine Kette von Verweisen auf andere Tabelle, um das Ziel eines Verweises eindeutig bestimmen zu koennen. Nur das letzte Glied einer solchen Kette darf ein Attribut bezeichnen, das keinen Verweis darstellt.  Diese Regel wurde hier verletzt.Bitte ueberpruefen Sie das Glied %1 in der Schemazeile zur Tabelle %2.</translation>
    </message>
    <message>
        <source>Eine Spaltenueberschrift der Form a.b.c kennzeichnet eine Kette von Verweisen auf andere Tabelle, um das Ziel eines Verweises eindeutig bestimmen zu koennen. Das letzte Glied einer solchen Kette muss ein Attribut bezeichnen, das keinen Verweis darstellt.  Diese Regel wurde hier verletzt.Bitte ueberpruefen Sie das Glied %1 in der Schemazeile zur Tabelle %2.</source>
        <translation>Eine Spaltenueberschrift der Form a.b.c kennzeichnet eine Kette von Verweisen auf andere Tabelle, um das Ziel eines Verweises eindeutig bestimmen zu koennen. Das letzte Glied einer solchen Kette muss ein Attribut bezeichnen, das keinen Verweis darstellt.  Diese Regel wurde hier verletzt.Bitte ueberpruefen Sie das Glied %1 in der Schemazeile zur Tabelle %2.</translation>
    </message>
    <message>
        <source>Interner Fehler</source>
        <translation>Interner Fehler</translation>
    </message>
    <message>
        <source>FK-Attribute %1 without Entity</source>
        <translation>FK-Attribute %1 without Entity</translation>
    </message>
    <message>
        <source>Attribut doppelt angegeben</source>
        <translation>Attribut doppelt angegeben</translation>
    </message>
    <message>
        <source>In der Schemazeile zur Tabelle %1 gibt es einen doppelten Eintrag.  Bitte ueberpruefen Sie diese Zeile.</source>
        <translation>In der Schemazeile zur Tabelle %1 gibt es einen doppelten Eintrag.  Bitte ueberpruefen Sie diese Zeile.</translation>
    </message>
</context>
<context>
    <name>ImportStrategy</name>
    <message>
        <source>Technischer Fehler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 falsch aufgerufen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nicht eindeutiger / fehlender Benutzername</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bei Abschluss des Imports ist der Benutzer %1 nicht oder mehr als einmal auf der Datenbank vorhanden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Benutzerkonten nicht aktualisiert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Daten wurden importiert. Fuer folgende Benutzer konnte das Datenbankkonto nicht angelegt oder aktualisiert werden: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nicht unterstützter Datentyp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Attribut %1 der Entität %2 hat im Datenmodell als Datentyp %3.  Dieser Typ wird leider gegenwärtig vom Importer nicht unterstützt.  Dies ist kein Benutzerfehler, sondern eine (noch) nicht vorhandene Fähigkeit des Programms.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Berechtigung.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datensaetze der Tabelle %1 duerfen nur vom root-Benutzer importiert werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verweis nicht erlaubt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Im Datensatz in Zeile %1 der Tabelle JuriertBei ist der Verweis %2 angegeben, der zur Art %3 nicht passt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telefonnummer falsch angegeben.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Telefonnummer %1 wurde falsch angegeben. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mobilfunknummer falsch angegeben.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Mobilfunknummer %1 wurde falsch angegeben. </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImportThread</name>
    <message>
        <source>Fehler beim Einlesen von Zeile %1 der Datei %2: 

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler beim Einlesen der Datei %1: 

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

Daher konnten die Daten NICHT importiert werden.Bitte beheben Sie den Fehler und versuchen Sie es nochmals.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler beim Anmelden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Verbindung zur Datenbank konnte nicht hergestellt werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interner Fehler</source>
        <translation>Interner Fehler</translation>
    </message>
    <message>
        <source>Unbekannter Fehler</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JuriertBeiBearbeitenDialog</name>
    <message>
        <source>S&amp;chliessen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anlegen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Juroren-Zuordnung Ansehen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Juroren-Zuordnung Bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JuriertBeiBearbeitenWidget</name>
    <message>
        <source>Wertet in allen Sparten</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JuriertBeiListe</name>
    <message>
        <source>Art</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nachname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Staat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sparten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hat Tastatur</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JuriertBeiSpartenWidget</name>
    <message>
        <source>Hi&amp;nzufuegen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ansehen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Loeschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zuordnung schon vorhanden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Sparte ist dem Juror bereits zugeordnet.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JurorBearbeitenDialog</name>
    <message>
        <source>Neuen externen Juror anlegen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Informationen zum externen Juror</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Externen Juror bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neuen Juror &amp;speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Personendaten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nummer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adresse und Erreichbarkeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geburtsdatum nicht korrekt angegeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der als Geburtsdatum angegebene Text %1 ist kein korrektes Datum. 

Datumsangaben muessen in der Form dd.mm.yyyy getaetigt werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nummer nicht angegeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Feld Nummer muss ausgefuellt sein.  Normalerweise geschieht das automatisch beim Anlegen des Externen Jurors.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nummer schon vergeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es gibt schon einen Juror mit dieser Nummer.  Bitte waehlen Sie eine andere.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JurorHinzufuegenDialog</name>
    <message>
        <source>Juror hinzufuegen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suche nach vorhandenen Mitgliedern und externen Juroren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gefundene Mitglieder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gefundene externe Juroren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aus&amp;waehlen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbre&amp;chen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JurorSuchenWidget</name>
    <message>
        <source>&amp;Suchen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Felder &amp;zuruecksetzen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KonfigurationWidgetFactory</name>
    <message>
        <source>Berechtigungsmodus</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Kontextzeile</name>
    <message>
        <source>Verbindung mit Benutzer %1 zu %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kein Verein ausgewaehlt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aktueller Verein: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verein ohne Vereinsnamen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LogBrowser</name>
    <message>
        <source>&amp;Ansehen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LogEintragViewer</name>
    <message>
        <source>&amp;Erster Eintrag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zehn Eintraege &amp;zurueck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Vorheriger Eintrag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Session Ansehen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Letzter Eintrag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Naechster Eintrag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;chliessen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LogRegelTab</name>
    <message>
        <source>Neue Einstellungen anlegen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Informationen zur Einstellung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einstellungen bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neue Einstellungen &amp;speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hi&amp;nzufuegen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Loeschen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LogSettingsAdminDialog</name>
    <message>
        <source>Log-Einstellungen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LogSuchFormular</name>
    <message>
        <source>Session &amp;Waehlen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Suchen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suche &amp;zuruecksetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wirklich loeschen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wollen Sie wirklich gemaess der Selektion in den Suchfeldern %1 Logeintraege loeschen?  Bitte beachten Sie:

Falls keine Suchkriterien angegeben sind, werden ALLE Logeintraege geloescht.
Die Loeschung der Logeintraege kann NICHT RUECKGÄNGIG gemacht werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Benutzer </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(ohne Benutzername)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(ohne Rechnername)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(ohne Beginn-Zeitstempel)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LogTabFenster</name>
    <message>
        <source>&amp;Ereignisse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Datenbankzugriffe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;chliessen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LogViewDialog</name>
    <message>
        <source>Log-Meldungen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoginDialog</name>
    <message>
        <source>localhost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anmeldung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Anmelden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbre&amp;chen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Benutzer nicht registriert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ein solcher Benutzer ist nicht registriert.  Bitte pruefen Sie, ob Sie sich mit dem richtigen, korrekt geschriebenen Benutzernamen angemeldet haben.

Falls dies eine lokale Installation ist, koennen Sie sich ggf. als root-Benutzer (Administrator) anmelden und den gewuenschten Benutzer ueber das Administrationsmenu anlegen.  Falls Sie sich ueber das Netz bei einer zentralen Installation anmelden wollen, kontaktieren Sie bitte ggf. den dortigen Administrator.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anmeldung nicht erlaubt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dieser Benutzer darf sich nicht an der GUI anmelden.  Eventuell ist fuer ihn nur der Webzugriff freigeschaltet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mirol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler beim Anmelden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ihre Anmeldung am System ist leider gescheitert. Haben Sie Ihren Benutzernamen und Ihr Passwort richtig geschrieben?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ihre Anmeldung am System ist leider gescheitert. Es kam die folgende Fehlermeldung zurueck: 
 %1

Haben Sie Ihren Benutzernamen und Ihr Passwort richtig geschrieben?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Datei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xport</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Stammdaten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Verein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Wettbewerb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Benutzer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Administration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datei auswaehlen, aus der Daten importiert werden sollen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ggf. komprimierte CSV-Dateien (*.zip *.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Stunden, %2 Minuten, %3 Sekunden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Minuten, %2 Sekunden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Sekunden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loeschung abgebrochen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Wettbewerb wird nicht geloescht.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wettbewerb wirklich loeschen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moechten Sie den Wettbewerb mit der Nummer %1 und dem Namen %2 wirklich loeschen? 

 Falls Sie mit Ja antworten, werden die Wettbewerbsdaten zunaechst automatisch exportiert. Danach werden sie unwiderbringlich geloescht! </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte die exportierten Daten kontrollieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eine Sicherheitskopie des zu loeschenden Wettbewerbs wurde exportiert.Sie koennen diese jetzt auf Vollstaendigkeit pruefen.  Sie sollte aus einer zip-Datei bestehen, die in einer csv-Datei die Wettbewerbsdaten, sowie saemtliche Bilder des Wettbewerbs enthaelt.

Moechten Sie mit dem Loeschen fortfahren?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loeschung erfolgreiche abgeschlossen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Wettbewerb wurde erfolgreich geloescht.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

Daher konnten die Daten NICHT exportiert werden.Bitte beheben Sie den Fehler und versuchen Sie es nochmals.</source>
        <translation>

Daher konnten die Daten NICHT exportiert werden.Bitte beheben Sie den Fehler und versuchen Sie es nochmals.</translation>
    </message>
    <message>
        <source>Datei auswaehlen, in die exportiert werden soll</source>
        <translation>Datei auswaehlen, in die exportiert werden soll</translation>
    </message>
    <message>
        <source>CSV-Dateien (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>Fehler beim Exportieren in die Datei %1: 

</source>
        <translation>Fehler beim Exportieren in die Datei %1: 

</translation>
    </message>
    <message>
        <source>Export erfolgreich beendet</source>
        <translation>Export erfolgreich beendet</translation>
    </message>
    <message>
        <source>Der Export wurde erfolgreich beendet.</source>
        <translation>Der Export wurde erfolgreich beendet.</translation>
    </message>
    <message>
        <source>Der Export wurde erfolgreich beendet.

Dauer: %1</source>
        <translation>Der Export wurde erfolgreich beendet.

Dauer: %1</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Der Menupunkt Exportiere Technische Daten exportiert interne Systemdaten wie Logeintraege. Falls Sie Daten in eine im Zuge einer Neuinstallation neu angelegte Mirol-Datenbank uebertragen wollen, ist meist Exportiere Fachliche Daten der fuer diesen Zweck angemessene Menupunkt.

 Wollen Sie fortfahren?</source>
        <translation>Der Menupunkt Exportiere Technische Daten exportiert interne Systemdaten wie Logeintraege. Falls Sie Daten in eine im Zuge einer Neuinstallation neu angelegte Mirol-Datenbank uebertragen wollen, ist meist Exportiere Fachliche Daten der fuer diesen Zweck angemessene Menupunkt.

 Wollen Sie fortfahren?</translation>
    </message>
    <message>
        <source>Der Menupunkt Exportiere Alle Daten exportiert auch interne Systemdaten wie Logeintraege. Falls Sie Daten in eine im Zuge einer Neuinstallation neu angelegte Mirol-Datenbank uebertragen wollen, ist meist Exportiere Fachliche Daten der fuer diesen Zweck angemessene Menupunkt.

 Wollen Sie fortfahren?</source>
        <translation>Der Menupunkt Exportiere Alle Daten exportiert auch interne Systemdaten wie Logeintraege. Falls Sie Daten in eine im Zuge einer Neuinstallation neu angelegte Mirol-Datenbank uebertragen wollen, ist meist Exportiere Fachliche Daten der fuer diesen Zweck angemessene Menupunkt.

 Wollen Sie fortfahren?</translation>
    </message>
    <message>
        <source>Lese Metainformationen zur Importdatei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rueckfrage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

Mirol kann versuchen, die Datei trotzdem zu importieren.  Da Importdateien mit veraltetem Datenformat nicht unbegrenzt unterstuetzt werden, koennte es dabei zu Fehlermeldungen kommen.  Falls dies der Fall ist, wenden Sie sich bitte an den Administrator. 

Wollen Sie mit dem Import fortfahren?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler beim Import.  Der Import wurde abgebrochen.  Dauer: %1. 

Grund: 

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import erfolgreich beendet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import erfolgreich beendet.  Es wurden %1 Datensaetze importiert.
Dauer: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interner Fehler</source>
        <translation>Interner Fehler</translation>
    </message>
    <message>
        <source>Keine eindeutige Benutzer-Instanz gefunden</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MirolApplication</name>
    <message>
        <source>Zu wenig Arbeitsspeicher</source>
        <translation>Zu wenig Arbeitsspeicher</translation>
    </message>
    <message>
        <source>Der Arbeitsspeicher reichte nicht aus, um eine Aktion abzuschliessen; sie wurde abgebrochen.  Schliessen Sie andere Programme, bevor Sie sie wiederholen.</source>
        <translation>Der Arbeitsspeicher reichte nicht aus, um eine Aktion abzuschliessen; sie wurde abgebrochen.  Schliessen Sie andere Programme, bevor Sie sie wiederholen.</translation>
    </message>
</context>
<context>
    <name>MitgliedAttributeWidgetFactory</name>
    <message>
        <source>Verein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Verein waehlen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gesamte Mitgliedsnummer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vereinsinterne Nummer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Nummer vorschlagen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mitgliedsart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jugend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datum Eintritt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datum Austritt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beitrag bezahlt bis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aktuelles &amp;Jahr eintragen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anrede</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Titel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nachname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geburtsdatum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strasse und Hausnummer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLZ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Staat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telefon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mobil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skype</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Art</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verleihungsdatum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Höchster Titel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ausgetretene Mitglieder ausblenden</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MitgliedBearbeitenDialog</name>
    <message>
        <source>Mitglied anlegen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mitglied ansehen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mitglied bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mitglied &amp;speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Mitgliedsdaten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Titel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Web-Benutzer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wirklich abbrechen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wollen Sie wirklich abbrechen?

Bitte beachten Sie, dass dadurch insbesondere alle im Reiter Titel getaetigten Aenderungen verloren gehen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kein Verein ausgewaehlt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte waehlen Sie einen Verein fuer das Mitglied aus.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vereinsinterne Nummer schon vergeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte waehlen Sie eine andere Nummer aus, oder lassen Sie sich eine noch freie vorschlagen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vereinsinterne Nummer nicht angegeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte geben Sie eine Mitgliedsnummer an, die innerhalb des Vereins eindeutig ist. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mitgliedsart nicht angegeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte geben Sie eine Mitgliedsart an</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mitgliedsnummer zu lang</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der vereinsinterne Teil der Mitgliedsnummer darf bei Club-, Landesverbands- und Dachverbandsmitgliedern hoechstens drei Stellen umfassen.

Bitte korrigieren Sie die Mitgliedsnummer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mailadresse nicht korrekt angegeben.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Mailadresse muss ein @-Zeichen enthalten.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geburtsdatum nicht korrekt angegeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der als Geburtsdatum angegebene Text %1 ist kein korrektes Datum. 

Datumsangaben muessen in der Form dd.mm.yyyy getaetigt werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eintrittsdatum nicht korrekt angegeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der als Eintrittsdatum angegebene Text %1 ist kein korrektes Datum. 

Datumsangaben muessen in der Form dd.mm.yyyy getaetigt werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Austrittsdatum nicht korrekt angegeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der als Austrittsdatum angegebene Text %1 ist kein korrektes Datum. 

Datumsangaben muessen in der Form dd.mm.yyyy getaetigt werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beitrag bezahlt bis nicht korrekt angegeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der im Feld Beitrag bezahlt bis angegebene Text %1 ist kein korrektes Datum. 

Datumsangaben muessen in der Form dd.mm.yyyy getaetigt werden.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MitgliedBearbeitenWidget</name>
    <message>
        <source>Mitglied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mitgliedschaft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adresse und Erreichbarkeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Noch keine Mitgliedsart ausgewaehlt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte waehlen Sie zunaechst eine Mitgliedsart aus.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Noch kein Verein ausgewaehlt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte waehlen Sie zunaechst einen Verein aus.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MitgliedTitelWidget</name>
    <message>
        <source>&amp;Hinzufuegen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Loeschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wollen Sie den fotographischen Titel %1 des Mitglieds %2 %3 wirklich loeschen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Titel wirklich loeschen?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MitgliedWebWidget</name>
    <message>
        <source>Status Web-Benutzer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passwort gleich Geburtsdatum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passwort gleich Mitgliedsnr.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web-Benutzer a&amp;nlegen
(Benutzername gleich Mitgliedsnr. und
%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passwort 
 &amp;zuruecksetzen 
(%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Benutzer mit Benutzername %1 vorhanden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kein Benutzer %1 vorhanden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web-Benutzer nicht angelegt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es gibt schon einen Benutzer oder ein Datenbankkonto mit dem Namen %1, das nicht zu diesem Mitglied gehoert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passwort zurueckgesetzt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Passwort wurde erfolgreich zurueckgesetzt.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MitgliederSucheDialog</name>
    <message>
        <source>Mitglied suchen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gefundene Mitglieder, bitte eines davon auswaehlen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aus&amp;waehlen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbre&amp;chen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mitglied auswaehlen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Mitgliederliste</name>
    <message>
        <source>Mitgliedsnummer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nachname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mitgliedsart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jugend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geburtsdatum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beitrag bezahlt bis</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Mitgliedersuche</name>
    <message>
        <source>&amp;Suchen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Felder &amp;zuruecksetzen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Mitgliederverwaltung</name>
    <message>
        <source>Mitglieder&amp;suche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moeglicherweise durch Neu, Bearbeiten oder Loeschen veraendertes Suchergebnis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Neu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ansehen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adress&amp;daten speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Loeschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;chliessen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mitgliederverwaltung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(ohne Benutzername)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loeschen nicht moeglich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Mitglied %1 %2 kann nicht geloescht werden. Es ist als Mitglied des Benutzers %3 eingetragen.  Daher muss zunaechst diese Verknuepfung ueber die Benutzerverwaltung geloest oder der Benutzer geloescht werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Mitglied %1 %2 kann nicht geloescht werden. Es ist im Wettbewerb %3 mit der Nummer %4 entweder als Teilnehmer oder als Juror taetig (gewesen).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wollen Sie das Mitglied mit dem Namen %1 %2 wirklich loeschen? 

Wenn Sie mit Ja antworten, werden das Mitglied und seine fotographischen Titel geloescht.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mitglied wirklich loeschen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler beim Export: 

</source>
        <translation>Fehler beim Export: 

</translation>
    </message>
    <message>
        <source>

Daher konnten die Daten NICHT gespeichert werden.Bitte beheben Sie den Fehler und versuchen Sie es nochmals.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daten erfolgreich gespeichert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Adressdaten wurden erfolgreich gespeichert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Mitglieder gefunden</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MitgliedsPruefer</name>
    <message>
        <source>Mussfeld nicht ausgefüllt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Feld Mitgliedsnummer muss immer ausgefüllt werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mitgliedsnummer bereits vorhanden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Mitgliedsnummer, die Sie gerade vergeben wollen, gibt es bereits in der Datenbank.

  Bitte vergeben Sie eine andere Mitgliedsnummer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format der Telefonnummer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Telefonnummer muss nach dem Muster +43-512-123456 aufgebaut sein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format der Mobilfunknummer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Mobilfunknummer muss nach dem Muster +43-676-123456 aufgebaut sein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mitgliedsnummer zu lang</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die gesamte Nummer darf hoechstens 20 Zeichen lang sein.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Binaerdaten zu gross</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie versuchen gerade, Binaerdaten der Groesse %1 Byte auf die Datenbank zu schreiben. Die Einstellung max_allowed_packet im Abschnitt [mysqld] der mysql-Konfigurationsdatei erlaubt aber nur maximal %2 Byte. 
 Die Konfigurationsdatei heisst my.ini oder my.cnf und befindet sich im MySQL-Installationsverzeichnis, beispielsweise unter C:\Programme\MySQL Server 51.  Sind beide Dateien vorhanden, so ist my.cnf relevant.  Ist keine vorhanden, legen Sie ggf. die Datei my.cnf an.Bitte passen Sie die Einstellung an, oder kontaktieren Sie den Administrator.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Bilddatei &quot;%1&quot; (%2 Byte) wurde nicht gespeichert. </source>
        <translation>Die Bilddatei &quot;%1&quot; (%2 Byte) wurde nicht gespeichert. </translation>
    </message>
    <message>
        <source>Auf einem MariaDB-Server erhoeht der Administrator die Grenze mit SET GLOBAL max_allowed_packet = 1073741824 (das gilt fuer jede danach geoeffnete Verbindung: melden Sie sich danach neu an) und dauerhaft mit der Zeile max_allowed_packet = 1G im Abschnitt [mysqld] der Optionsdatei des Servers.</source>
        <translation>Auf einem MariaDB-Server erhoeht der Administrator die Grenze mit SET GLOBAL max_allowed_packet = 1073741824 (das gilt fuer jede danach geoeffnete Verbindung: melden Sie sich danach neu an) und dauerhaft mit der Zeile max_allowed_packet = 1G im Abschnitt [mysqld] der Optionsdatei des Servers.</translation>
    </message>
    <message>
        <source>Datensatz nicht mehr vorhanden</source>
        <translation>Datensatz nicht mehr vorhanden</translation>
    </message>
    <message>
        <source>Der Datensatz vom Typ %1 mit der ID %2 ist nicht mehr auf der Datenbank vorhanden.</source>
        <translation>Der Datensatz vom Typ %1 mit der ID %2 ist nicht mehr auf der Datenbank vorhanden.</translation>
    </message>
    <message>
        <source>Dem %1 wurde statt eines zu loeschenden Objekts ein leerer Zeiger uebergeben.  Bitte kontaktieren Sie ihren Administrator.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehlende Berechtigungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Objekte vom Typ %1 konnten wegen fehlender Berechtigungen nicht gelesen werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Berechtigung.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie haben keine Berechtigung, dieses Objekt vom Typ %1 auf die Datenbank zu schreiben.  Bitte pruefen Sie Ihre Berechtigungen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Illegaler Attributpfad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dies ist ein interner Fehler.  Illegaler Attributpfad %1 im AttributePathController.  Bitte kontaktieren Sie ihren Administrator.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehlerhaftes Berechtigungsobjekt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interner Fehler: Es wurde versucht, ein Berechtigungsobjekt ohne Verein zu laden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler beim Anmelden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Verbindung zur Datenbank auf %1 konnte nicht hergestellt werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interner Fehler</source>
        <translation>Interner Fehler</translation>
    </message>
    <message>
        <source>Unbekannter Fehler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Code %1 der Codeliste %2 fehlt in der Datenbank.  Bitte kontaktieren Sie ihren Administrator.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datenbanktabelle, die Informationen ueber das Datenmodell bereitstellt hat hat einen fehlerhaften Inhalt.  Bitte kontaktieren Sie ihren Administrator.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Falsches Datenmodell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die vorliegende Programmversion benoetigt ein Datenmodell der Version %1, das auf der Datenbank vorliegende Datenmodell hat aber Version %2. Verwenden Sie eine veraltete Programmversion? 

Bitte kontaktieren Sie noetigenfalls Ihren Administrator.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interner Datenbankfehler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bei der Abfrage der MySQL-Einstellung %1 wurden %2 Werte zurückgegeben.  Erwartet wurde genau einer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es ist ein interner Datenbankfehler aufgetreten: 

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

Bitte kontaktieren Sie den Administrator.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeitstempel koennen als Datum dd.MM.yyyy, als Datum mit minutengenauer Zeit dd.MM.yyyy hh.mm, oder mit sekundengenauer Zeit dd.MM.yyyy hh.mm.ss eingegeben werden.  Fuehrende Nullen beim Datum duerfen weggelassen werden, statt dem Punkt bei der Zeit darf auch ein Doppelpunkt geschrieben werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ein Teil der Aenderungen ist fehlgeschlagen, daher wurde keine davon gespeichert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eine Anweisung zur Benutzerverwaltung kann nicht innerhalb einer Transaktion ausgefuehrt werden, da der Server sie sofort festschreibt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Root darf nicht geloescht werden</source>
        <translation>Root darf nicht geloescht werden</translation>
    </message>
    <message>
        <source>Der root-Benutzer kann nicht geloescht werden.</source>
        <translation>Der root-Benutzer kann nicht geloescht werden.</translation>
    </message>
    <message>
        <source>Ungueltiger Benutzername</source>
        <translation>Ungueltiger Benutzername</translation>
    </message>
    <message>
        <source>Der Benutzername %1 ist fuer ein Datenbankkonto nicht erlaubt.  Erlaubt sind 1 bis 50 Buchstaben, Ziffern und _.</source>
        <translation>Der Benutzername %1 ist fuer ein Datenbankkonto nicht erlaubt.  Erlaubt sind 1 bis 50 Buchstaben, Ziffern und _.</translation>
    </message>
    <message>
        <source>Ein Benutzer, der nicht gespeichert ist, kann nicht geloescht werden.</source>
        <translation>Ein Benutzer, der nicht gespeichert ist, kann nicht geloescht werden.</translation>
    </message>
    <message>
        <source>Fehler beim Exportieren in die Datei %1: 

</source>
        <translation>Fehler beim Exportieren in die Datei %1: 

</translation>
    </message>
    <message>
        <source>

Daher konnten die Daten NICHT exportiert werden.Bitte beheben Sie den Fehler und versuchen Sie es nochmals.</source>
        <translation>

Daher konnten die Daten NICHT exportiert werden.Bitte beheben Sie den Fehler und versuchen Sie es nochmals.</translation>
    </message>
    <message>
        <source>Dateiformat nicht unterstuetzt</source>
        <translation>Dateiformat nicht unterstuetzt</translation>
    </message>
    <message>
        <source>Es kann nur in die Dateiformate csv und zip exportiert werden.  Bitte waehlen Sie eine Datei aus, die entweder die Endung .csv oder die Endung .zip hat.</source>
        <translation>Es kann nur in die Dateiformate csv und zip exportiert werden.  Bitte waehlen Sie eine Datei aus, die entweder die Endung .csv oder die Endung .zip hat.</translation>
    </message>
    <message>
        <source>Dateiname fuer Export waehlen</source>
        <translation>Dateiname fuer Export waehlen</translation>
    </message>
    <message>
        <source>Konnte temporaeres Verzeichnis nicht schreiben</source>
        <translation>Konnte temporaeres Verzeichnis nicht schreiben</translation>
    </message>
    <message>
        <source>Der Versuch, im Verzeichnis %1 ein temporaeres Verzeichnis %2 anzulegen und darauf zuzugreifen ist gescheitert. 

Daher konnte die gewuenschte Aktion nicht ausgefuehrt werden.</source>
        <translation>Der Versuch, im Verzeichnis %1 ein temporaeres Verzeichnis %2 anzulegen und darauf zuzugreifen ist gescheitert. 

Daher konnte die gewuenschte Aktion nicht ausgefuehrt werden.</translation>
    </message>
    <message>
        <source>Konnte nicht auf Verzeichnis zugreifen.</source>
        <translation>Konnte nicht auf Verzeichnis zugreifen.</translation>
    </message>
    <message>
        <source>Der Versuch auf das Basisverzeichnis von %1 zuzugreifen ist gescheitert. 

Daher konnte die gewuenschte Aktion nicht ausgefuehrt werden.</source>
        <translation>Der Versuch auf das Basisverzeichnis von %1 zuzugreifen ist gescheitert. 

Daher konnte die gewuenschte Aktion nicht ausgefuehrt werden.</translation>
    </message>
    <message>
        <source>Datei nicht schreibbar</source>
        <translation>Datei nicht schreibbar</translation>
    </message>
    <message>
        <source>Falsches Dateiformat</source>
        <translation>Falsches Dateiformat</translation>
    </message>
    <message>
        <source>Der Import aus dem Archivformat %1 wird nicht unterstuetzt.</source>
        <translation>Der Import aus dem Archivformat %1 wird nicht unterstuetzt.</translation>
    </message>
    <message>
        <source>Mehrere csv-Dateien</source>
        <translation>Mehrere csv-Dateien</translation>
    </message>
    <message>
        <source>Das zu importierende Archiv enthaelt mehrere csv-Dateien. Das ist nicht erlaubt.</source>
        <translation>Das zu importierende Archiv enthaelt mehrere csv-Dateien. Das ist nicht erlaubt.</translation>
    </message>
    <message>
        <source>Keine csv-Datei gefunden</source>
        <translation>Keine csv-Datei gefunden</translation>
    </message>
    <message>
        <source>Das zu importierende Archiv enthaelt anscheinend keine csv-Datei.</source>
        <translation>Das zu importierende Archiv enthaelt anscheinend keine csv-Datei.</translation>
    </message>
    <message>
        <source>Der Export in das Archivformat %1 wird nicht unterstuetzt.</source>
        <translation>Der Export in das Archivformat %1 wird nicht unterstuetzt.</translation>
    </message>
    <message>
        <source>Fehler beim Ueberschreiben</source>
        <translation>Fehler beim Ueberschreiben</translation>
    </message>
    <message>
        <source>Das bereits existierende Archiv %1 konnte nicht ueberschrieben werden.</source>
        <translation>Das bereits existierende Archiv %1 konnte nicht ueberschrieben werden.</translation>
    </message>
    <message>
        <source>Kann Datei nicht öffnen.</source>
        <translation>Kann Datei nicht öffnen.</translation>
    </message>
    <message>
        <source>Die temporäre Datei %1 konnte leider nicht geöffnet werden.</source>
        <translation>Die temporäre Datei %1 konnte leider nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Beim Umgang mit dem Archiv ist folgender Fehler aufgetreten: %1

 Der Rueckgabewert war %2, der Fehlercode %3.</source>
        <translation>Beim Umgang mit dem Archiv ist folgender Fehler aufgetreten: %1

 Der Rueckgabewert war %2, der Fehlercode %3.</translation>
    </message>
    <message>
        <source>Beim Umgang mit dem Archiv ist folgender Fehler aufgetreten: %1

 Der Fehlercode war %2.</source>
        <translation>Beim Umgang mit dem Archiv ist folgender Fehler aufgetreten: %1

 Der Fehlercode war %2.</translation>
    </message>
    <message>
        <source>Spalte %1 beim internen Spaltentausch nicht gefunden.</source>
        <translation>Spalte %1 beim internen Spaltentausch nicht gefunden.</translation>
    </message>
    <message>
        <source>Konnte die Bildbewertung fuer das Bild %1 nicht dem Mitglied %2 %3 zuordnen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV-Dateien *.csv</source>
        <translation>CSV-Dateien *.csv</translation>
    </message>
    <message>
        <source>ZIP-Archive *.zip</source>
        <translation>ZIP-Archive *.zip</translation>
    </message>
    <message>
        <source>Doppelter Dateiname</source>
        <translation>Doppelter Dateiname</translation>
    </message>
    <message>
        <source>Zwei Teile des Exports wuerden in dieselbe Datei %1 geschrieben.</source>
        <translation>Zwei Teile des Exports wuerden in dieselbe Datei %1 geschrieben.</translation>
    </message>
    <message>
        <source>Erster Durchgang</source>
        <translation>Erster Durchgang</translation>
    </message>
    <message>
        <source>Zweiter Durchgang</source>
        <translation>Zweiter Durchgang</translation>
    </message>
    <message>
        <source>(kein Vorname)</source>
        <translation>(kein Vorname)</translation>
    </message>
    <message>
        <source>(kein Nachname)</source>
        <translation>(kein Nachname)</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Einzelwertungen der Juroren in den Durchgaengen</source>
        <translation>Einzelwertungen der Juroren in den Durchgaengen</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>(keine Daten</source>
        <translation>(keine Daten</translation>
    </message>
    <message>
        <source>Vereinsnummer zu lang</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verein nicht vorhanden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Den Verein mit der Id %1, dem das Mitglied angehoert, gibt es nicht.  Ohne ihn werden die Mitgliedsnummern nicht berechnet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beim Einfuegen in die Tabelle %1 wurden %2 statt %3 Zeilen geschrieben.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entpacke das Archiv...  Bitte haben Sie Geduld, je nach Dateigroesse kann das einige Zeit dauern.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tmp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entpacke das Archiv...  Abgeschlossen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attribut nicht angegeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Im Datensatz in Zeile %1 ist fuer das Attribut %2  der Tabelle %3 kein Wert angegeben. Bitte geben Sie einen Wert an.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verweis nicht angegeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Im Datensatz in Zeile %1 der Tabelle %2 fehlt ein Wert fuer den Verweis mit Praefix %3.

Der Zweck dieses Verweises ist es, eine Verbindung zu einer Zieltabelle herzustellen.  Dazu werden bestimmte Werte der Zieltabelle angegeben, anhand derer das Ziel eindeutig bestimmt wird.  Ein Verweis mit Namen a koennte beispielsweise in Spalten des Namens a.b und a.c ein Objekt der Zieltabelle referenzieren, das in den Attributen b bzw. c die angegebenen Werte besitzt.

Bitte fuellen Sie die entsprechende(n) Spalte(n) aus.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verein wirklich loeschen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wollen Sie den Verein mit der Nummer %1 und dem Namen %2 wirklich loeschen? 

Falls Sie mit Ja antworten, wird er unwiderbringlich geloescht.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Noch Mitglieder vorhanden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dem Verein sind noch Mitglieder zugeordnet.  Daher kann er nicht geloescht werden.

Bitte ordnen Sie die Mitglieder zunaechst einem anderen Verein zu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Noch Wettbewerbe vorhanden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dem Verein sind noch Wettbewerbe zugeordnet.  Daher kann er nicht geloescht werden.

Bitte ordnen Sie die Wettbewerbe zunaechst einem anderen Verein zu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Noch untergeordnete Vereine vorhanden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Verein ist anderen Vereinen noch als uebergeordneter Verein zugeordnet. Er kann daher nicht geloescht werden.

Bitte ordnen Sie den entsprechenden Vereinen zunaechst einen anderen Verein als uebergeordneten Verein zu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Noch Ergebnisse vorhanden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dem Verein sind noch Wettbewerbsergebnisse zugeordnet.  Daher kann er nicht geloescht werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verein erfolgreich geloescht.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Verein mit der Nummer %1 und dem Namen %2 wurde erfolgreich geloescht.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler beim Export: 

</source>
        <translation>Fehler beim Export: 

</translation>
    </message>
    <message>
        <source>Kein root-Passwort konfiguriert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setzen Sie CommandLine/rootPassword in %1 oder die Umgebungsvariable MIROL_ROOT_PASSWORD.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archiv statt CSV-Datei</source>
        <translation>Archiv statt CSV-Datei</translation>
    </message>
    <message>
        <source>Die Datei %1 ist ein ZIP-Archiv. Der Import von der Kommandozeile liest nur CSV-Dateien.

Bitte entpacken Sie das Archiv in ein eigenes Verzeichnis (z.B. mit &quot;unzip %1 -d Verzeichnis&quot;) und geben Sie mit -f die CSV-Datei daraus an; ihre Bilddateien muessen neben ihr liegen. Das Archiv selbst kann im Programm ueber &quot;Daten importieren&quot; im Menue &quot;Datei&quot; importiert werden.</source>
        <translation>Die Datei %1 ist ein ZIP-Archiv. Der Import von der Kommandozeile liest nur CSV-Dateien.

Bitte entpacken Sie das Archiv in ein eigenes Verzeichnis (z.B. mit &quot;unzip %1 -d Verzeichnis&quot;) und geben Sie mit -f die CSV-Datei daraus an; ihre Bilddateien muessen neben ihr liegen. Das Archiv selbst kann im Programm ueber &quot;Daten importieren&quot; im Menue &quot;Datei&quot; importiert werden.</translation>
    </message>
    <message>
        <source>Unzulaessiger Eintrag im Archiv</source>
        <translation>Unzulaessiger Eintrag im Archiv</translation>
    </message>
    <message>
        <source>Das Archiv enthaelt den Eintrag %1, der nicht entpackt wird: %2

Ein Archiv fuer den Import enthaelt die CSV-Datei und ihre Bilddateien ohne Ordner, wie der Export es schreibt. Es wurde nichts importiert.</source>
        <translation>Das Archiv enthaelt den Eintrag %1, der nicht entpackt wird: %2

Ein Archiv fuer den Import enthaelt die CSV-Datei und ihre Bilddateien ohne Ordner, wie der Export es schreibt. Es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>Die Datei %1 aus dem Archiv konnte nicht in das temporaere Verzeichnis %2 geschrieben werden: %3

Es wurde nichts importiert.</source>
        <translation>Die Datei %1 aus dem Archiv konnte nicht in das temporaere Verzeichnis %2 geschrieben werden: %3

Es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>Er hat einen absoluten Pfad und wuerde ausserhalb des temporaeren Verzeichnisses geschrieben.</source>
        <translation>Er hat einen absoluten Pfad und wuerde ausserhalb des temporaeren Verzeichnisses geschrieben.</translation>
    </message>
    <message>
        <source>Sein Pfad enthaelt &quot;..&quot; und fuehrt aus dem temporaeren Verzeichnis heraus.</source>
        <translation>Sein Pfad enthaelt &quot;..&quot; und fuehrt aus dem temporaeren Verzeichnis heraus.</translation>
    </message>
    <message>
        <source>Er ist ein Verweis (Link) auf eine andere Datei.</source>
        <translation>Er ist ein Verweis (Link) auf eine andere Datei.</translation>
    </message>
    <message>
        <source>Er ist keine gewoehnliche Datei.</source>
        <translation>Er ist keine gewoehnliche Datei.</translation>
    </message>
    <message>
        <source>Er liegt in einem Ordner des Archivs.</source>
        <translation>Er liegt in einem Ordner des Archivs.</translation>
    </message>
    <message>
        <source>Sein Name ist als Dateiname nicht erlaubt.</source>
        <translation>Sein Name ist als Dateiname nicht erlaubt.</translation>
    </message>
    <message>
        <source>Ein Eintrag dieses Namens kommt im Archiv schon vorher vor.</source>
        <translation>Ein Eintrag dieses Namens kommt im Archiv schon vorher vor.</translation>
    </message>
    <message>
        <source>Ein anderer Import laeuft gerade. Warte hoechstens %1 Sekunden auf sein Ende...</source>
        <translation>Ein anderer Import laeuft gerade. Warte hoechstens %1 Sekunden auf sein Ende...</translation>
    </message>
    <message>
        <source>Anderer Import laeuft</source>
        <translation>Anderer Import laeuft</translation>
    </message>
    <message>
        <source>der Umgebungsvariablen %1</source>
        <translation>der Umgebungsvariablen %1</translation>
    </message>
    <message>
        <source>der Einstellung %1 in %2</source>
        <translation>der Einstellung %1 in %2</translation>
    </message>
    <message>
        <source>Der Wert &quot;%1&quot; %2 ist keine ganze Zahl von 0 bis %3: ein Import wartet hoechstens %4 Sekunden auf das Ende eines anderen.</source>
        <translation>Der Wert &quot;%1&quot; %2 ist keine ganze Zahl von 0 bis %3: ein Import wartet hoechstens %4 Sekunden auf das Ende eines anderen.</translation>
    </message>
    <message>
        <source>Gerade laeuft ein anderer Import in diese Datenbank, vom Datenbankbenutzer %1 auf dem Rechner %2.</source>
        <translation>Gerade laeuft ein anderer Import in diese Datenbank, vom Datenbankbenutzer %1 auf dem Rechner %2.</translation>
    </message>
    <message>
        <source>Gerade laeuft ein anderer Import in diese Datenbank (von diesem oder einem anderen Rechner).</source>
        <translation>Gerade laeuft ein anderer Import in diese Datenbank (von diesem oder einem anderen Rechner).</translation>
    </message>
    <message>
        <source>Es wurde %1 Sekunden auf sein Ende gewartet.

Es wurde nichts importiert. Bitte versuchen Sie es spaeter nochmals.</source>
        <translation>Es wurde %1 Sekunden auf sein Ende gewartet.

Es wurde nichts importiert. Bitte versuchen Sie es spaeter nochmals.</translation>
    </message>
    <message>
        <source>Eintrag im Archiv zu gross</source>
        <translation>Eintrag im Archiv zu gross</translation>
    </message>
    <message>
        <source>Der Eintrag %1 des Archivs ist groesser als %2. So gross kann eine Bilddatei hoechstens sein: mehr nimmt die Datenbank nicht an (Einstellung max_allowed_packet des Servers). Gezaehlt wird das Bild so, wie es zur Datenbank geht: ein Byte, das dabei maskiert werden muss, zaehlt doppelt.

Bitte verkleinern Sie das Bild, oder bitten Sie den Administrator, max_allowed_packet zu erhoehen. Es wurde nichts importiert.</source>
        <translation>Der Eintrag %1 des Archivs ist groesser als %2. So gross kann eine Bilddatei hoechstens sein: mehr nimmt die Datenbank nicht an (Einstellung max_allowed_packet des Servers). Gezaehlt wird das Bild so, wie es zur Datenbank geht: ein Byte, das dabei maskiert werden muss, zaehlt doppelt.

Bitte verkleinern Sie das Bild, oder bitten Sie den Administrator, max_allowed_packet zu erhoehen. Es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>Archiv zu gross zum Entpacken</source>
        <translation>Archiv zu gross zum Entpacken</translation>
    </message>
    <message>
        <source>Das Archiv ist entpackt groesser als %1: beim Eintrag %2 wurde diese Grenze ueberschritten. So viel Platz ist neben dem Archiv frei, abzueglich einer Reserve fuer das System und den Import. Jede Datei belegt dort ganze Bloecke von %3 Byte, mindestens einen.

Bitte schaffen Sie dort Platz, oder legen Sie das Archiv auf ein Laufwerk mit mehr freiem Speicher. Es wurde nichts importiert.</source>
        <translation>Das Archiv ist entpackt groesser als %1: beim Eintrag %2 wurde diese Grenze ueberschritten. So viel Platz ist neben dem Archiv frei, abzueglich einer Reserve fuer das System und den Import. Jede Datei belegt dort ganze Bloecke von %3 Byte, mindestens einen.

Bitte schaffen Sie dort Platz, oder legen Sie das Archiv auf ein Laufwerk mit mehr freiem Speicher. Es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>%1 GB (%2 Byte)</source>
        <translation>%1 GB (%2 Byte)</translation>
    </message>
    <message>
        <source>%1 MB (%2 Byte)</source>
        <translation>%1 MB (%2 Byte)</translation>
    </message>
    <message>
        <source>%1 Byte</source>
        <translation>%1 Byte</translation>
    </message>
    <message>
        <source>Die Datei %1 ist kein ZIP-Archiv: sie beginnt nicht wie eines. Importiert werden koennen CSV-Dateien und ZIP-Archive, die eine CSV-Datei und ihre Bilddateien enthalten.</source>
        <translation>Die Datei %1 ist kein ZIP-Archiv: sie beginnt nicht wie eines. Importiert werden koennen CSV-Dateien und ZIP-Archive, die eine CSV-Datei und ihre Bilddateien enthalten.</translation>
    </message>
    <message>
        <source>CSV-Datei im Archiv zu gross</source>
        <translation>CSV-Datei im Archiv zu gross</translation>
    </message>
    <message>
        <source>Der Eintrag %1 des Archivs ist groesser als %2 und damit zu gross fuer den verfuegbaren Arbeitsspeicher: eine groessere CSV-Datei kann der Import nicht halten.

Schliessen Sie andere Programme oder importieren Sie die Datei auf einem Rechner mit mehr Arbeitsspeicher. Es wurde nichts importiert.</source>
        <translation>Der Eintrag %1 des Archivs ist groesser als %2 und damit zu gross fuer den verfuegbaren Arbeitsspeicher: eine groessere CSV-Datei kann der Import nicht halten.

Schliessen Sie andere Programme oder importieren Sie die Datei auf einem Rechner mit mehr Arbeitsspeicher. Es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>%1,%2 GB (%3 Byte)</source>
        <translation>%1,%2 GB (%3 Byte)</translation>
    </message>
    <message>
        <source>%1,%2 MB (%3 Byte)</source>
        <translation>%1,%2 MB (%3 Byte)</translation>
    </message>
    <message>
        <source>

Das Archiv ist beschaedigt: der Eintrag %1 laesst sich nicht entpacken. Es wurde nichts importiert.</source>
        <translation>

Das Archiv ist beschaedigt: der Eintrag %1 laesst sich nicht entpacken. Es wurde nichts importiert.</translation>
    </message>
</context>
<context>
    <name>QueryLogEditDialog</name>
    <message>
        <source>Art der Abfrage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Betroffene Entitaet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ausgabe auf Konsole</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ausgabe in QueryLog-Tabelle</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QueryLogList</name>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeitstempel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source># Datensaetze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abfrage</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QueryLogSearchWidget</name>
    <message>
        <source>Bitte geben Sie eine gueltige Zahl ein, oder lassen Sie das Feld leer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Von-Zeitstempel nicht korrekt eingegeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der als Von-Zeitstempel angegebene Text %1 ist kein korrekter Zeitstempel. 

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bis-Zeitstempel nicht korrekt eingegeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der als Bis-Zeitstempel angegebene Text %1 ist kein korrekter Zeitstempel. 

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anzahl Datensaetze Von ist keine Zahl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anzahl Datensaetze Bis ist keine Zahl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Von-Id ist keine Zahl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bis-Id ist keine Zahl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rechner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeitstempel &gt;=</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>und &lt;=</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Betroffene Tabellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anzahl Datensaetze &gt;=</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Infos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID &gt;=</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abfrage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standort im Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abfrageart</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QueryLogSettingsList</name>
    <message>
        <source>Art der Abfrage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Betroffene Entitaet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Konsolenausgabe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datenbank-Ausgabe</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QueryLogViewDialog</name>
    <message>
        <source>Logeintrag ansehen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zehn Eintraege v&amp;or</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rechner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeitstempel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logeintrag importiert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abfrage-Art</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anzahl Datensaetze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code-Standort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra-Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abfrage</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SessionAdminDialog</name>
    <message>
        <source>S&amp;chliessen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SessionChooseDialog</name>
    <message>
        <source>Session auswaehlen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gefundene Sessions, bitte eine davon auswaehlen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aus&amp;waehlen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Keine auswaehlen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbre&amp;chen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SessionList</name>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gestartet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beendet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Benutzername</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rechner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rueckgabewert</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SessionSearchWidget</name>
    <message>
        <source>Benutzer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start ab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ende ab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID &gt;=</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>und &lt;=</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Betriebssystem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>der Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meldung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programmversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datenmodellversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generatorversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rechner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verbindung zu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rückgabecode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte geben Sie eine gueltige Zahl ein, oder lassen Sie das Feld leer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start-Ab-Zeitstempel nicht korrekt eingegeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der als Start-Ab-Zeitstempel angegebene Text %1 ist kein korrekter Zeitstempel. 

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start-Bis-Zeitstempel nicht korrekt eingegeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der als Start-Bis-Zeitstempel angegebene Text %1 ist kein korrekter Zeitstempel. 

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End-Ab-Zeitstempel nicht korrekt eingegeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der als End-Ab-Zeitstempel angegebene Text %1 ist kein korrekter Zeitstempel. 

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End-Bis-Zeitstempel nicht korrekt eingegeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der als End-Bis-Zeitstempel angegebene Text %1 ist kein korrekter Zeitstempel. 

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Von-Id ist keine Zahl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bis-Id ist keine Zahl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rückgabecode ist keine Zahl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Suchen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suche &amp;zuruecksetzen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SessionViewDialog</name>
    <message>
        <source>Session ansehen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zehn Eintraege v&amp;or</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rechner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verbindung zu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gestartet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beendet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Betriebssystem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rückgabewert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meldung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datenmodellversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programmversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generatorversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importiert</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SparteAuswahlDialog</name>
    <message>
        <source>Sparte aus&amp;waehlen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Keine Sparte auswaehlen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbre&amp;chen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sparte auswaehlen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SparteBearbeitenDialog</name>
    <message>
        <source>Neue Sparte anlegen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Informationen zur Sparte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sparte bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neue &amp;Sparte anlegen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abkuerzung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Durchgaenge anlegen fuer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In Kombination verwendet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kein Spartenname eingegeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Feld Name wurde nicht ausgefuellt.  Es wird aber benoetigt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Durchgangsmodus nicht angegeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Im Feld Durchgaenge anlegen fuer wurde keine der Moeglichkeiten angegeben.  Bitte waehlen Sie eine davon aus.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name schon vergeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es gibt schon eine Sparte mit diesem Namen in diesem Wettbewerb.  Bitte waehlen Sie einen anderen Namen.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SpartenListe</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Durchgaenge fuer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In Kombination verwendet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abkuerzung</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TastaturZuordnungsDialog</name>
    <message>
        <source>Tastatur zuordnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Damit das Programm weiss, mit welcher Tastatur ein Juror wertet, ist es noetig diese vorher zuzuordnen.  Dazu dient dieses Fenster. 

 Aktuell soll damit %1 %2 eine Tastatur zugeordnet werden.  %1 %2, bitte druecken Sie jetzt auf ihrem Jurierungsgeraet eine beliebige Zifferntaste.  Alle anderen Juroren benuetzen bitte waehrenddessen ihre Tastaturen nicht. 

 Der erkannte Wertungscode wird anschliessend hier angezeigt.  Sie koennen also diesen Dialog auch zum Testen Ihrer Tastatur verwenden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tastaturzuordnung 
bestaetigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TeilnehmerKombinationsWertungsListe</name>
    <message>
        <source>Rang</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mitgliedsnummer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nachname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Punkte</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TeilnehmerListenWidget</name>
    <message>
        <source>Mitglied Suchen 
 und Hi&amp;nzufuegen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Mitglied Anlegen 
 und Hinzufuegen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mitglied
 &amp;Ansehen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mitg&amp;lied
 Entfernen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entfernen nicht moeglich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Mitglied %1 %2 ist mit mindestens einem Bild im Wettbewerb vertreten. 

Es kann daher nicht entfernt werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mitglied wirklich entfernen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wollen Sie das Mitglied %1 %2 wirklich aus dem Wettbewerb entfernen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mitglied schon vorhanden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Mitglied %1 %2 ist bereits dem Wettbewerb zugeordnet.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TeilnehmerWertungsListe</name>
    <message>
        <source>Rang</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nachname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mitgliedsnummer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sparte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Punkte</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TitelBearbeitenDialog</name>
    <message>
        <source>Neuen Titel anlegen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Informationen zum Titel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Titel bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neuen Titel &amp;speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kein Titel angegeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte fuellen Sie das Feld Titel aus.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Titelart angegeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte waehlen Sie im Feld Art eine der Moeglichkeiten aus.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verleihungsdatum nicht korrekt angegeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der als Verleihungsdatum angegebene Text %1 ist kein korrektes Datum. 

Datumsangaben muessen in der Form dd.mm.yyyy getaetigt werden.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VDBAttributeWidgetFactory</name>
    <message>
        <source>Ausgehend vom Verein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Verein auswaehlen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ist dem Benutzer </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(ohne Benutzername)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>das</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>von Objekten des Typs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mit dem Zugriffsrecht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>erlaubt.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VDBBearbeitenDialog</name>
    <message>
        <source>Neue Berechtigung anlegen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Informationen zur Berechtigung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Berechtigung bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neue Berechtigung &amp;speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kein Verein angegeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte waehlen Sie einen Verein aus, fuer den die Berechtigung gelten soll.  Je nach gewaehltem Zugriffsrecht kann diese Berechtigung auch den Zugriff auf Untervereine und deren Mitglieder ermoeglichen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Berechtigungsart angegeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte geben Sie an, ob die Berechtigung fuer das Lesen oder das Lesen und Schreiben gilt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kein Objekttyp angegeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte geben Sie an, fuer welche Arten von Objekten die Berechtigung gelten soll.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kein Zugriffsrecht angegeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte geben Sie das Zugriffsrecht an.  Es legt fest, auf welche Datenobjekte (ausgehend vom gewaehlten Verein)jemand zugreifen darf.  Damit kann zum Beispiel festgelegt werden dass der Dachverband nicht auf Clubmitglieder zugreifen darf.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VDBListe</name>
    <message>
        <source>Vereinsnummer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vereinsname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Berechtigungsart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Objekttyp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zugriffsrecht</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VDBVerwaltung</name>
    <message>
        <source>Alle Datenberechtigungen des Benutzers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Neu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ansehen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Loeschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;chliessen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verwaltung der Datenberechtigungen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VereinBearbeitenDialog</name>
    <message>
        <source>Verein &amp;speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aenderungen &amp;speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;chliessen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbre&amp;chen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verein anlegen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verein ansehen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verein bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Vereinsdaten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Funktionstraeger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wirklich abbrechen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wollen Sie wirklich abbrechen?

Bitte beachten Sie, dass dadurch insbesondere alle im Reiter Funktionstraeger getaetigten Aenderungen  verloren gehen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vereinsnummer nicht angegeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte fuellen Sie das Feld Eigene Vereinsnummer aus.  Das Feld Gesamte Vereinsnummer wird dann automatisch berechnet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vereinsnummer schon vergeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es gibt schon einen Verein mit dieser Vereinsnummer.  Bitte waehlen Sie eine andere.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vereinsname nicht angegeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte geben Sie einen Namen fuer den Verein an.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mailadresse nicht korrekt angegeben.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Mailadresse muss ein @-Zeichen enthalten.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VereinBearbeitenWidget</name>
    <message>
        <source>Verein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uebergeordneter Verein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A&amp;uswaehlen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adresse und Erreichbarkeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dachverband ist unbenannt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler beim Bestimmen - eventuell fehlende Berechtigungen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dachverband nicht erlaubt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Verein kann nicht sich selbst oder einem untergeordneten Verein zugeordnet werden.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VereinFunktionstraegerWidget</name>
    <message>
        <source>Hi&amp;nzufuegen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Loeschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Funktion wirklich loeschen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wollen Sie die Funktion wirklich loeschen?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VereinsAttributeWidgetFactory</name>
    <message>
        <source>Eigene Vereinsnummer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gesamte Vereinsnummer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vereinsname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inaktiv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uebergeordneter Verein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strasse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLZ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Staat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Funktion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Funktion (Freitext)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Funktionstraeger</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VereinsKombinationsWertungsListe</name>
    <message>
        <source>Rang</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vereinsnummer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vereinsname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Punkte</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VereinsListe</name>
    <message>
        <source>Nummer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ort</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VereinsSucheDialog</name>
    <message>
        <source>Verein suchen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gefundene Vereine, bitte einen davon auswaehlen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verein auswaehlen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verein aus&amp;waehlen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Keinen Verein auswaehlen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbre&amp;chen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VereinsSucheWidget</name>
    <message>
        <source>&amp;Suchen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suche &amp;zuruecksetzen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VereinsWertungsListe</name>
    <message>
        <source>Rang</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vereinsnummer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vereinsname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sparte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Punkte</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VollbildAnsehenDialog</name>
    <message>
        <source>Schaltflaeche &amp;verbergen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;chliessen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VollbildWertungsDialog</name>
    <message>
        <source>Keine Juroren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dem Durchgang sind keine Juroren zugeordnet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bildnummer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schaltflaeche weitgehend 
 &amp;verbergen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schaltflaeche immer 
 &amp;zeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bewertung eingeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zurueck 
 (zum vorherigen Bild)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wertung bestaetigen 
 (zum &amp;naechsten Bild)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jurierung unterbre&amp;chen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aktuelles Bild: %1 von %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wertung nicht vollstaendig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mindestens ein Juror hat noch nicht gewertet. Die Jurierung kann erst dann mit dem naechsten Bild fortgesetzt werden, wenn alle Juroren gewertet haben.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wertung abgeschlossen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es wurden alle Bilder bewertet. Damit kann die Jurierung des Durchgangs jetzt beendet werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kein vorheriges Bild vorhanden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es gibt kein vorheriges Bild.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wirklich unterbrechen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wollen Sie die Jurierung wirklich unterbrechen? 

Sie kann danach jederzeit fortgesetzt werden.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WertungsHelper</name>
    <message>
        <source>Interner Fehler</source>
        <translation>Interner Fehler</translation>
    </message>
    <message>
        <source>Die Sparte des Durchgangs wurde nicht gefunden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Juroren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dem Durchgang sind keine Juroren zugeordnet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(kein Titel)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WertungsListe</name>
    <message>
        <source>Vorname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nachname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mitgliedsnr.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sparte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Durchgang</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pkt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Themenbereich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Titel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WettbewerbAnlegenDialog</name>
    <message>
        <source>Wettbewerb anlegen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kein Wettbewerbsname angegeben.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte geben Sie einen Wettbewerbsnamen ein.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Wettbewerbsnummer angegeben.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte geben Sie eine Wettbewerbsnummer ein.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kein Jurierungsmodus angegeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte geben Sie einen Jurierungsmodus an.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Anzahl Durchgaenge angegeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte geben Sie die Anzahl der Durchgaenge an</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wollen Sie den Wettbewerb mit folgenden Einstellungen anlegen? 

Jurierungsmodus: %1 
Anzahl Durchgaenge: %2 

Bitte beachten Sie, dass spaeter weder der Jurierungsmodus noch die Anzahl der Durchgaenge noch geaendert werden kann.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wettbewerb so anlegen?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WettbewerbAttributeWidgetFactory</name>
    <message>
        <source>Ausrichter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Berechtigt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wettbewerbsname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wettbewerbsnummer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jurierungsmodus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anzahl Durchgaenge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in folgendem Ort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Durchgefuehrt zwischen dem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>und dem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anzahl Bilder fuer Wertung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anzahl Sparten fuer Kombination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anzahl Teilnehmer fuer Vereinswertung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gewollt auszustellen sind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Bilder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gewuenschte Annahmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Prozent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abrundung auf ganze Punkte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximale Bildgroesse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximale Dateigroesse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fruehestmoegliches Jugend-Geburtsdatum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nur vollständige Kombinationen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gesamtwertung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Titel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nachname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bewertung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eingegebene Bewertung</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WettbewerbBearbeitenDialog</name>
    <message>
        <source>Interner Fehler</source>
        <translation>Interner Fehler</translation>
    </message>
    <message>
        <source>Zum Wettbewerb muss es genau eine Jurierung geben.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;chliessen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wettbewerb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Grunddaten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;parten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Teilnehmer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Juroren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>E&amp;xport</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kein Status vorhanden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B&amp;ilder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Wertung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;rgebnisse</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WettbewerbBilderWidget</name>
    <message>
        <source>&amp;Neu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Details &amp;Ansehen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Vollbild Ansehen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Loeschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle ungueltigen Loeschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Bilder gefunden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annahmeschluss eigentlich schon verstrichen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Annahmeschluss fuer Bilder ist eigentlich schon verstrichen.  Sofern die Wertung noch nicht zu weit vorangeschritten ist, kann Mirol trotzdem versuchen, ein neues Bild anzulegen.  Falls bereits eine Reihenfolge generiert ist, wuerde dieses als letztes einsortiert.  

Wollen Sie fortfahren?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Annahmeschluss fuer Bilder ist eigentlich schon verstrichen.  Sofern die Wertung noch nicht zu weit vorangeschritten ist, kann Mirol trotzdem versuchen, das Bild zu loeschen.

Wollen Sie fortfahren?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wollen Sie das Bild %1 wirklich loeschen? 

VORSICHT: Zu diesem Bild liegen Wertungs-Informationen vor. Falls Sie fortfahren, gehen diese unwiederbringlich verloren!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wollen Sie das Bild %1 wirklich loeschen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bild wirklich entfernen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ungültige Bilder loeschen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wollen Sie wirklich alle ungueltigen Bilder (d.h. die nicht vollständig über die Webschnittstelle eingegebenen) löschen?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WettbewerbErgebnisWidget</name>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Erwachsene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>J&amp;ugend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tei&amp;lnehmer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teilnehmer-&amp;Kombination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Vereine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vereins-K&amp;ombination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Berechne Ergebnisse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ergebni&amp;sse Speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Wettbewerb ist abgeschlossen mit den untenstehenden Ergebnissen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Wettbewerb ist noch nicht abgeschlossen.  Daher ist unten lediglich ein auf Basis der bereits durchgefuehrten Wertungen berechneter Zwischenstand dargestellt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es sind noch keine Ergebnisse verfuegbar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wirklich Ergebnisse berechnen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wollen Sie die Wettbewerbsergebnisse wirklich jetzt berechnen? 

Bitte beachten Sie: Eventuell bereits berechnete Ergebnisse werden dabei ueberschrieben!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ohne Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZIP-Archive *.zip</source>
        <translation>ZIP-Archive *.zip</translation>
    </message>
    <message>
        <source>Daten nicht gespeichert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Daten wurden nicht gespeichert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speicherung erfolgreich beendet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Daten wurden erfolgreich gespeichert.  Dauer: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WettbewerbExportWidget</name>
    <message>
        <source>Exportiere Wett&amp;bewerbsdaten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exportiere Wettbewerbsdaten
inklusive der beteiligten
 &amp;Mitglieder und Vereine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export erfolgreich beendet</source>
        <translation>Export erfolgreich beendet</translation>
    </message>
    <message>
        <source>Der Export wurde erfolgreich beendet.</source>
        <translation>Der Export wurde erfolgreich beendet.</translation>
    </message>
</context>
<context>
    <name>WettbewerbGrunddatenWidget</name>
    <message>
        <source>Grunddaten &amp;Bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kein vorheriger Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Zurueck zum Status Angelegt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Zurueck zur Bilderannahme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Zurueck vor die Wertung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Zurueck zur Wertung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bildera&amp;nnahme starten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bildera&amp;nnahme beenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mit der Wertung begi&amp;nnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Wertung bee&amp;nden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kein nachfolgender Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kein Status vorhanden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kein Text vorhanden</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WettbewerbJurorenWidget</name>
    <message>
        <source>Externen Juror 
 a&amp;nlegen 
 und hinzufuegen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Vorhandenen 
 externen Juror 
 bzw. vorhandenes 
 Mitglied hinzufuegen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle Sparten?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sparten &amp;zuordnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tastatur z&amp;uordnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Entfernen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ansehen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spartenzuordnung 
 ermoeg&amp;lichen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatisch a&amp;llen 
 Sparten zuordnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sparten&amp;zuordnung 
 ansehen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mitglied schon zugeordnet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Mitglied %1 %2 ist dem Wettbewerb bereits als Juror zugeordnet.  Bitte waehlen Sie eine andere Person aus.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Externer Juror schon zugeordnet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der externe Juror %1 %2 ist dem Wettbewerb bereits zugeordnet.  Bitte waehlen Sie eine andere Person aus.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(ohne Vorname)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(ohne Nachname)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entfernen nicht moeglich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Juror war bereits in die Wertung involviert und kann daher nicht entfernt werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Juror wirklich entfernen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wollen Sie den Juror %1 %2 wirklich aus dem Wettbewerb entfernen?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WettbewerbSpartenWidget</name>
    <message>
        <source>Hi&amp;nzufuegen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ansehen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Loeschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loeschen nicht moeglich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Sparte %1 ist noch mindestens ein Bild zugeordnet. Sie kann daher nicht geloescht werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Sparte %1 ist noch mindestens ein Juror zugeordnet. Sie kann daher nicht geloescht werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einer der Durchgaenge der Sparte %1 enthaelt noch mindestens ein Wertungs-Objekt.  Dieser Fehler ist vermutlich interner Natur.  Bitte kontaktieren Sie den Administrator. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sparte wirklich loeschen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wollen Sie die Sparte %1 wirklich loeschen? 

</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WettbewerbStatistikWidget</name>
    <message>
        <source>Sparte %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(ohne Name)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annahmegrenze: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistik zu Wettbewerb %1 mit der Nummer %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(ohne Nummer)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anzahl Teilnehmer: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anzahl Bilder: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anzahl Annahmen: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erwachsene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jugendliche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ohne Text)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ohne Text</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WettbewerbTeilnehmerWidget</name>
    <message>
        <source>Liste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WettbewerbWertungsWidget</name>
    <message>
        <source>Einstellungen Anse&amp;hen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reihen&amp;folge Generieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reihe&amp;nfolge Speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wertung &amp;beginnen
 bzw. fortsetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Einstellungen bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wertungen &amp;ansehen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generierung nicht moeglich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Reihenfolge kann nur generiert werden, solange der Durchgang noch nicht gestartet ist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Reihenfolge kann erst generiert werden, wenn der Basisdurchgang abgeschlossen ist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Sortierung angegeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte geben Sie eine Sortierung an.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reihenfolge war bereits generiert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Reihenfolge war bereits generiert.  Soll sie ueberschrieben werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wertung nicht moeglich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eine Wertung kann nur fuer &quot;echte&quot; Durchgaenge durchgefuehrt werden, nicht etwa fuer eine Gesamtwertungszeile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wirklich zur Wertung zurueckkehren?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dieser Durchgang wurde bereits abgeschlossen.  Wollen Sie wirklich zur Wertung zurueckkehren?  Da einmal jurierte Durchgaenge nie mehr angetastet werden, sollten Sie dies nur tun, wenn Sie wissen was Sie tun. 

 In diesem Sinn ist diese Moeglichkeit nur vorhanden, um eventuelle Bedienfehler korrigieren zu koennen. 

Wollen Sie wirklich zur Wertung zurueckkehren?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wollen Sie dies wirklich tun?  Bestaetigen Sie bitte nochmals.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der zweite Durchgang kann erst gestartet werden, nachdem der erste abgeschlossen wurde.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mit der Jurierung beginnen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sobald Sie diese Frage mit Ja beantworten, wird das erste bzw. naechste Bild dieses Jurierungsdurchgangs gezeigt.

 Wollen Sie jetzt mit der Jurierung beginnen bzw. mit ihr fortfahren?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WettbewerbsListe</name>
    <message>
        <source>Nummer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datum</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WettbewerbsSucheDialog</name>
    <message>
        <source>Wettbewerb auswaehlen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wettbewerb suchen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gefundene Wettbewerbe, bitte einen davon auswaehlen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aus&amp;waehlen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbre&amp;chen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WettbewerbsSucheWidget</name>
    <message>
        <source>&amp;Suchen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suche &amp;zuruecksetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Von-Datum nicht korrekt eingegeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der als Von-Datum angegebene Text %1 ist kein korrektes Datum. 

Datumsangaben muessen in der Form dd.mm.yyyy getaetigt werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bis-Datum nicht korrekt eingegeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der als Bis-Datum angegebene Text %1 ist kein korrektes Datum. 

Datumsangaben muessen in der Form dd.mm.yyyy getaetigt werden.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
