#pragma once

// A session with the built-in defaults and a few students, for the record command tests.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "commands/database/StudentList.h"
#include "commands/session/Session.h"
#include "data/Catalogue.h"
#include "data/Cp1252.h"
#include "data/Defaults.h"
#include "data/NewRecord.h"
#include "support/RecordBuilder.h"
#include "support/ScriptedUi.h"

namespace velmora::testing {

// The question after withdrawing the credits of one student.
inline const QString kWithdrawQuestion = QStringLiteral(
    "Soll auch die Auswahl der Fächer\rfür die doppelte Wertung (für Block II)\rzurückgenommen werden?");

// The same question after withdrawing the credits of a group.
inline const QString kGroupWithdrawQuestion =
    QStringLiteral("Soll bei allen Schülern auch die Auswahl der Fächer\rfür "
                   "die doppelte Wertung (für Block II)\rzurückgenommen werden?");

// The typical student before the written examinations: no certificate can be printed yet.
inline StudentRecord StudentWithOpenWrittenResults()
{
    return RecordBuilder(RecordBuilder::typicalStudent()).name("Ben", "Offen").writtenResultsOpen();
}

class CommandFixture : public ::testing::Test {
protected:
    CommandFixture()
    {
        SetDefaultCatalogue(session.catalogue);
        SetDefaultProgramSettings(session.programSettings);
        SetDefaultAbiturDefinitions(session.definitions);
        MakeBlankRecord(session.templateRecord, kTemplateKey, session.recordDefaults());
    }

    // A blank student; names are written as UTF-8. Key 0 means "number it when stored".
    StudentRecord student(std::string_view name, std::string_view vorname = "", Word aktiv = kActive,
                          Word key = 0)
    {
        StudentRecord record;
        MakeBlankRecord(record, key, session.recordDefaults());
        record.Name.set(cp1252::fromUtf8(name));
        record.Vorname.set(cp1252::fromUtf8(vorname));
        record.aktiv = aktiv;
        return record;
    }

    // Makes `records` the database: keys 1, 2, ... where none was given, counters from the
    // records, the list refreshed, the given record current.
    void useRecords(std::vector<StudentRecord> records, Word current = 0)
    {
        Word nextKey = 1;
        for (StudentRecord& record : records) {
            if (record.interneNummer == 0)
                record.interneNummer = nextKey;
            nextKey = static_cast<Word>(record.interneNummer + 1);
        }
        StudentDatabase& database = session.database;
        database.replaceAll(std::move(records));
        database.setCurrentIndex(current);
        database.setDirty(false);
        RefreshVisibleCount(session);
    }

    void showDeleted(bool on)
    {
        session.programSettings.zeigeGeloeschte = on ? 1 : 0;
        RefreshVisibleCount(session);
    }

    // Surnames in database order, as UTF-8.
    std::vector<std::string> names() const
    {
        std::vector<std::string> result;
        for (const StudentRecord& record : session.database.records())
            result.push_back(cp1252::toUtf8(record.Name.view()));
        return result;
    }

    std::vector<Word> keys() const
    {
        std::vector<Word> result;
        for (const StudentRecord& record : session.database.records())
            result.push_back(record.interneNummer);
        return result;
    }

    std::vector<Word> statuses() const
    {
        std::vector<Word> result;
        for (const StudentRecord& record : session.database.records())
            result.push_back(record.aktiv);
        return result;
    }

    StudentRecord& record(int index)
    {
        (void)session.database.records().at(static_cast<std::size_t>(index));  // in range
        return session.database.edit(static_cast<std::size_t>(index));
    }

    Session session;
    ScriptedUi ui;
};

}  // namespace velmora::testing
