/*
 * Proposes the next free picture number of a competition and the next free club-internal number of
 * a member. Each generator logs its start, builds one SELECT into the query and its log text,
 * reads the stored numbers as a set of texts through takenTexts, and counts up from a start value
 * until a number's text is missing from that set. Nothing is reserved, so two callers between the
 * SELECT and their save can get the same proposal.
 */
#include "NummernGenerator.h"

#include "CodeManager.h"
#include "DatabaseContext.h"
#include "Mitglied.h"
#include "SQLText.h"
#include "SQLToQtConverter.h"
#include "StatementRunner.h"
#include "Wettbewerb.h"

#include <iostream>
#include <set>

namespace {

// Location under which both the event log and the query log file these statements.
const QString kLocation = QStringLiteral("NummernGenerator");

// The numbers already stored, as texts; NULL fields are skipped, nothing is trimmed or parsed.
std::set<QString> takenTexts(DatabaseContext *context, mysqlpp::Query &query, const QString &logText,
                             const QString &entities)
{
    // storeLogged runs the SELECT, logs it as query type SELECT with the given tables as entities,
    // and turns a database failure into the exception that passes out of here.
    mysqlpp::StoreQueryResult result =
        storeLogged(context, query, logText, {kLocation, QStringLiteral("SELECT"), entities});
    std::cout << "==> Returned " << result.num_rows() << " rows." << std::endl;
    std::set<QString> taken;
    for (const mysqlpp::Row &row : result) {
        // Only the first column is read, and its text is kept exactly as stored, so "7" and "07"
        // are different entries in the set.
        if (!row[0].is_null())
            taken.insert(SQLToQtConverter::toQString(row[0].c_str()));
    }
    return taken;
}

} // namespace

QString NummernGenerator::generiereBildnummer(DatabaseContext *context, Wettbewerb *wettbewerb)
{
    const QString idText = toSqlLiteral(wettbewerb->getId());
    const QString name = wettbewerb->hasName() ? wettbewerb->getName() : QStringLiteral("(ohne Name)");
    const QString nummer = wettbewerb->hasNummer() ? wettbewerb->getNummer() : QStringLiteral("(ohne Nummer)");
    const QString category = QStringLiteral("Bild");
    context->log(category, kLocation, 7,
                 QStringLiteral("Generiere neue Bildnummer fuer den Wettbewerb ") + name
                     + QStringLiteral(" mit der Nummer ") + nummer);

    mysqlpp::Query query = context->getConnection()->query();
    QString logText;
    appendSql(query, logText,
              QStringLiteral("SELECT bildDaten.nummerProWettbewerb FROM BildDaten bildDaten, Bild bild, "
                             "WettbewerbsTeilnahme teilnahme WHERE bild.bildDaten = bildDaten.id AND "
                             "bild.wettbewerbsTeilnahme = teilnahme.id AND teilnahme.wettbewerb = ")
                  + idText);
    const std::set<QString> taken =
        takenTexts(context, query, logText, QStringLiteral("Bild,BildDaten,WettbewerbsTeilnahme"));

    // Smallest n from 1 whose decimal text is not stored. With "1", "2" and "4" taken, the loop
    // stops at 3. A stored "01" does not block 1, since texts are compared as they are.
    qlonglong n = 1;
    while (taken.count(QString::number(n)))
        ++n;
    const QString proposal = QString::number(n);
    context->log(category, kLocation, 7, QStringLiteral("Neue Bildnummer ") + proposal + QStringLiteral(" generiert."));
    return proposal;
}

QString NummernGenerator::generiereMitgliedsnummer(DatabaseContext *context, Mitglied *mitglied)
{
    const QString vereinText = toSqlLiteral(mitglied->getVerein());
    const QString vorname = mitglied->hasVorname() ? mitglied->getVorname() : QStringLiteral("(ohne Vorname)");
    const QString nachname = mitglied->hasNachname() ? mitglied->getNachname() : QStringLiteral("(ohne Nachname)");
    const QString category = QStringLiteral("Mitglied");
    context->log(category, kLocation, 7,
                 QStringLiteral("Generiere neue Mitgliedsnummer fuer Mitglied ") + vorname + QLatin1Char(' ') + nachname
                     + QStringLiteral(" im Verein mit der ID ") + vereinText);

    const qlonglong mitgliedsArt = mitglied->getMitgliedsArt();
    CodeManager *codes = context->getCodeManager();
    const QString codeIdText = toSqlLiteral(
        requiredCodeValueId(codes, QStringLiteral("Mitgliedsart"), QStringLiteral("Nichtmitglied")));
    // Picks the member's group. The SELECT below reads only that group's numbers, because it
    // either matches or excludes the Nichtmitglied code id.
    const bool nichtmitglied =
        codes->isCodeValue(mitgliedsArt, QStringLiteral("Mitgliedsart"), QStringLiteral("Nichtmitglied"));

    mysqlpp::Query query = context->getConnection()->query();
    QString logText;
    appendSql(query, logText,
              QStringLiteral("SELECT mitglied.mitgliedsNummerImVerein FROM Mitglied mitglied WHERE mitglied.verein = ")
                  + vereinText
                  + (nichtmitglied ? QStringLiteral("  AND mitglied.mitgliedsArt = ")
                                   : QStringLiteral("  AND mitglied.mitgliedsArt != "))
                  + codeIdText);
    context->log(category, kLocation, 5,
                 nichtmitglied
                     ? QStringLiteral("Mitgliedsart Nichtmitglied, beginne Suche bei lokaler Nummer 1000")
                     : QStringLiteral("Mitgliedsart ungleich Nichtmitglied, beginne Suche bei lokaler Nummer 1"));
    const std::set<QString> taken = takenTexts(context, query, logText, QStringLiteral("Mitglied"));

    // Non-members start at 1000, everyone else at 1. A number counts as taken in its plain or its
    // padded form: with "1", "002" and "3" stored, 1 and 3 match plainly, 2 matches as "002", and
    // the proposal is 4.
    qlonglong n = nichtmitglied ? 1000 : 1;
    while (taken.count(QString::number(n)) || taken.count(dreistelligeMitgliedsnummer(QString::number(n))))
        ++n;
    const QString proposal = QString::number(n);
    context->log(category, kLocation, 7, QStringLiteral("Mitgliedsnummer ") + proposal + QStringLiteral(" generiert."));
    return proposal;
}

QString NummernGenerator::dreistelligeMitgliedsnummer(const QString &nummerImVerein)
{
    // Only lengths one and two are padded, so "42" gives "042". An empty text, "123" and "1000"
    // come back unchanged.
    if (nummerImVerein.size() == 1 || nummerImVerein.size() == 2)
        return QString(3 - nummerImVerein.size(), QLatin1Char('0')) + nummerImVerein;
    return nummerImVerein;
}
