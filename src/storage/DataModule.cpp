/*
 * Builds the data module's tables and runs the life of a show. The constructor makes the data
 * folders and opens the master tables. Each open operation opens its table once and keeps it, and
 * the show-file methods create, check and open a show's entry table. Every table goes through
 * openTable, which makes a missing file from its schema, applies index tags and a default order,
 * and installs the modified-date stamp for dogs and owners. The open show is the entry table
 * tzDbf1_ together with showNumber_ and showDateText_. Each per-show table remembers which show it
 * was opened for and reopens when another show is asked for.
 */
#include "DataModule.h"

#include "RecordValues.h"
#include "TextRules.h"

#include "dbf/Error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

// Start-up, the open operations and the life of a show file. The lookups are
// in DataModuleLookups.cpp and the values taken from entries in
// DataModuleEntries.cpp.

namespace
{

// Record length of the current show format's entry table; CheckShowFileVersion accepts a file only
// when its header gives exactly this value.
constexpr int kShowRecordLength = 519;

// Installed as the before-post hook of the dogs and owners tables, so each record posted there
// carries today's date in its modified field.
void stampModified(dbf::Table& table)
{
    table.setDate("modified", RecordValues::toDate(QDate::currentDate()));
}

// Does nothing when the folder exists; mkpath also makes any missing parents. On failure the error
// text is the given message followed directly by the path.
void makeFolder(const QString& path, const QString& failure)
{
    if (!QFileInfo(path).isDir() && !QDir().mkpath(path))
        throw dbf::Error((failure + path).toStdString());
}

} // namespace

Tdmod::Tdmod(const QString& dataRoot, Messages& messages, StartUp startUp)
    : root_(dataRoot), messages_(messages), preferences_(dataRoot), startUp_(startUp)
{
    if (startUp == StartUp::OnDemand)
        return;
    // Runs one start-up step and turns any exception into an error message, so a folder or table
    // that fails does not stop the steps after it.
    const auto step = [this](auto&& run) {
        try {
            run();
        } catch (const std::exception& e) {
            messages_.error(QString::fromStdString(e.what()));
        }
    };
    // Folders come first, because the tables opened below are files inside the data root.
    step([this] { makeFolder(root_.shows(), QStringLiteral("Cannot create ")); });
    step([this] { makeFolder(root_.indexes(), QStringLiteral("Cannot create ")); });
    step([this] { OpenDogs(); });
    step([this] { OpenOwners(); });
    step([this] { OpenBreeds(); });
    step([this] { OpenClasses(); });
    step([this] { OpenShowDates(); });
    // The show template is opened without its tags; CreateShowEntryTable only copies its
    // structure.
    step([this] {
        if (!show_)
            show_ = openTable(TableSchemas::Show(), root_.tableFile(TableSchemas::Show()), false);
    });
}

Tdmod::~Tdmod() = default;

void Tdmod::inform(const QString& text)
{
    messages_.inform(text);
}

std::unique_ptr<dbf::Table> Tdmod::openTable(const TableSchema& schema, const QString& path,
                                             bool withTags)
{
    const std::string file = path.toStdString();
    // A missing file is created empty from the schema's fields, so opening a table does not fail
    // just because the file has not been made yet.
    if (!QFileInfo::exists(path))
        dbf::Table::create(file, schema.fields);
    auto table = dbf::Table::open(file);
    if (withTags) {
        table->setTags(schema.tags);
        if (!schema.defaultTag.isEmpty())
            table->setOrder(schema.defaultTag.toStdString());
    }
    // Schemas are compared by address, so only the objects that TableSchemas::Dogs() and
    // TableSchemas::Owners() return get the stamp.
    if (&schema == &TableSchemas::Dogs() || &schema == &TableSchemas::Owners())
        table->setBeforePost(stampModified);
    // Leaves the cursor on the first record in whatever order was just set.
    table->first();
    return table;
}

std::unique_ptr<dbf::Table> Tdmod::openTable(const TableSchema& schema, int showNumber)
{
    // Master tables pass the default show number 0; per-show tables pass their show, and
    // root_.tableFile resolves the file from the schema and that number.
    return openTable(schema, root_.tableFile(schema, showNumber));
}

void Tdmod::OpenDogs()
{
    if (!dogs_)
        dogs_ = openTable(TableSchemas::Dogs());
}

void Tdmod::OpenOwners()
{
    if (!owners_)
        owners_ = openTable(TableSchemas::Owners());
}

void Tdmod::OpenBreeds()
{
    if (!breeds_)
        breeds_ = openTable(TableSchemas::Breeds());
}

void Tdmod::OpenClasses()
{
    if (!showClasses_)
        showClasses_ = openTable(TableSchemas::ShowClasses());
}

void Tdmod::OpenShowDates()
{
    if (!showDates_)
        showDates_ = openTable(TableSchemas::ShowDates());
}

void Tdmod::OpenJudges()
{
    if (!judges_)
        judges_ = openTable(TableSchemas::Judges());
}

void Tdmod::OpenMail()
{
    if (!mail_)
        mail_ = openTable(TableSchemas::Mail());
}

void Tdmod::OpenCatGroups()
{
    if (!catGroups_)
        catGroups_ = openTable(TableSchemas::CatGroups());
}

// A per-show table stays open for its show; another show's is closed first.
void Tdmod::OpenShowJudges(int showNumber)
{
    // The folder is checked on every call, even when this show's table is already open. A table of
    // another show is reset before the new one opens, so at most one show's file of each kind is
    // open.
    EnsureShowDataFolder(showNumber);
    if (shwJudges_ && showJudgesNumber_ == showNumber)
        return;
    shwJudges_.reset();
    shwJudges_ = openTable(TableSchemas::ShwJudges(), showNumber);
    showJudgesNumber_ = showNumber;
}

void Tdmod::OpenCatalog(int showNumber)
{
    EnsureShowDataFolder(showNumber);
    if (catalog_ && catalogNumber_ == showNumber)
        return;
    catalog_.reset();
    catalog_ = openTable(TableSchemas::Catalog(), showNumber);
    catalogNumber_ = showNumber;
}

void Tdmod::OpenResults(int showNumber)
{
    EnsureShowDataFolder(showNumber);
    if (results_ && resultsNumber_ == showNumber)
        return;
    results_.reset();
    results_ = openTable(TableSchemas::Results(), showNumber);
    resultsNumber_ = showNumber;
}

// Unlike the other open operations, this one reopens the table every time and then empties it with
// zap, so each use starts from no records; zap is skipped when the table is already empty.
void Tdmod::OpenGateWorkTable()
{
    tzVDbf1_.reset();
    tzVDbf1_ = openTable(TableSchemas::TzVDbf1());
    if (tzVDbf1_->recordCount() > 0)
        tzVDbf1_->zap();
}

void Tdmod::OpenRibbons()
{
    if (!ribbons_)
        ribbons_ = openTable(TableSchemas::Ribbons());
}

void Tdmod::OpenPlacings()
{
    if (!placings_)
        placings_ = openTable(TableSchemas::Placings());
}

// Opens the placings table first if needed, so this also works on a module that has not opened it
// yet.
void Tdmod::ClearPlacings()
{
    OpenPlacings();
    placings_->zap();
}

void Tdmod::EnsureShowDataFolder(int showNumber)
{
    // An existing show folder returns at once. Otherwise the catalog data folder is made first, so
    // a failure there names that folder and not the show's.
    const QString folder = root_.showData(showNumber);
    if (QFileInfo(folder).isDir())
        return;
    makeFolder(root_.catalogData(), QStringLiteral("Cannot create "));
    makeFolder(folder, QStringLiteral("Cannot create Special Data Folder"));
}

// --- The show file ----------------------------------------------------------

bool Tdmod::CheckShowFileVersion(const QString& path)
{
    QFile file(path);
    QByteArray header;
    if (file.open(QIODevice::ReadOnly))
        header = file.read(32);
    // The dBASE header keeps the record length as a little-endian 16-bit value in bytes 10 and 11:
    // bytes 07 02 give 7 | 2 << 8 = 519. A file that cannot be opened or has fewer than 12 header
    // bytes reads as 0 and is refused.
    const int recordLength = header.size() >= 12 ? static_cast<unsigned char>(header[10]) |
                                                       (static_cast<unsigned char>(header[11]) << 8)
                                                 : 0;
    if (recordLength == kShowRecordLength)
        return true;
    messages_.ask(
        {QStringLiteral("SORRY!!!  I CANNOT open a Show file from Version 1 or 2.;;If you need to "
                        "access this data, you must use your;old version of the program.;;If you "
                        "want to use this version for processing, then you;will need to create a "
                        "New Show and re-input all the entries."),
         QStringLiteral("&OK"),
         MessageKind::Information,
         QStringLiteral("Opening Existing Show"),
         {}});
    return false;
}

QString Tdmod::ReadLastShow()
{
    return preferences_.lastOpenedShow();
}

void Tdmod::WriteLastShow(const QString& path)
{
    // Stored with native separators, which OpenExistingShow converts back. A write failure is only
    // reported here, unlike in CreateShowEntryTable, where it stops the new show.
    if (!preferences_.setLastOpenedShow(QDir::toNativeSeparators(path)))
        messages_.error(preferences_.errorString());
}

QString Tdmod::ReadClubName()
{
    QString name = preferences_.clubName();
    // Only trailing spaces are removed; leading spaces stay.
    while (name.endsWith(u' '))
        name.chop(1);
    return name;
}

QString Tdmod::ShowEntryFileName(int number, const QString& dateText) const
{
    return root_.newShowEntryFile(number, dateText);
}

int Tdmod::ShowNumberFromFileName(const QString& fileName)
{
    // Drops the five characters before the number and keeps what comes before the next dash:
    // Show-00012-10-14-2006.dbf gives 00012, which converts to 12.
    const QString rest = QFileInfo(fileName).fileName().mid(5);
    return TextRules::IdToInt(rest.left(rest.indexOf(u'-')));
}

void Tdmod::CreateShowEntryTable(int number, const QString& dateText)
{
    // The number is checked before any folder or file is made, so a refused number leaves the data
    // root untouched.
    if (number < 1 || number > DataRoot::kHighestShowNumber)
        throw dbf::Error(QStringLiteral("Show number %1 cannot be given: show numbers go "
                                        "from 1 to %2")
                             .arg(number)
                             .arg(DataRoot::kHighestShowNumber)
                             .toStdString());
    const QString file = ShowEntryFileName(number, dateText);
    // An existing entry file is never overwritten.
    if (QFileInfo::exists(file))
        throw dbf::Error(("The show file " + file + " already exists").toStdString());
    const QString showFolder = root_.showData(number);
    makeFolder(root_.shows(), QStringLiteral("Cannot create "));
    makeFolder(root_.catalogData(), QStringLiteral("Cannot create "));
    makeFolder(showFolder, QStringLiteral("Cannot create Special Data Folder"));
    makeFolder(showFolder + QStringLiteral("/indexs"), QStringLiteral("Cannot create "));

    if (!show_)
        show_ = openTable(TableSchemas::Show(), root_.tableFile(TableSchemas::Show()), false);
    // The new entry table is a copy of the show template's structure. The template is closed right
    // after, so show_ stays null until a later creation opens it again.
    show_->copyStructureTo(file.toStdString());
    show_.reset();

    tzDbf1_.reset();
    // If the copied file cannot be opened it is removed, so a failed creation does not leave a
    // file that would make the next attempt fail as already existing.
    try {
        tzDbf1_ = openTable(TableSchemas::TzDbf1(), file);
    } catch (...) {
        QFile::remove(file);
        throw;
    }
    showNumber_ = number;
    // Dates are kept with dashes: 10/14/2006 becomes 10-14-2006.
    QString date = dateText;
    showDateText_ = date.replace(u'/', u'-');
    // A new show has no entries, so its highest link codes start empty instead of being read.
    maxLinkCodes_ = {};
    // Part of making the show: a preferences file that cannot be written
    // stops it, and the transaction around it undoes the rest.
    if (!preferences_.setLastOpenedShow(QDir::toNativeSeparators(file))) {
        CloseShow();
        throw dbf::Error(preferences_.errorString().toStdString());
    }
}

bool Tdmod::OpenShowFile(const QString& path)
{
    if (!CheckShowFileVersion(path))
        return false;
    // The show number comes from the file name and must have a record in the show dates table. The
    // search key is the number right-aligned in five characters, so 12 becomes three spaces
    // followed by 12.
    const int number = ShowNumberFromFileName(path);
    OpenShowDates();
    const auto showRecord =
        showDates_->seekRecord("SHOWNUM", TextRules::RightAligned(number, 5).toStdString());
    if (!showRecord) {
        inform(QStringLiteral("This file does not contain a valid Show #.  Please try again."));
        return false;
    }
    // The date is read before the current entry table is reset, so a file with no show dates
    // record leaves the previous show open.
    const QString dateText =
        RecordValues::dateText(showDates_->record(*showRecord).date("show_date"));
    tzDbf1_.reset();
    tzDbf1_ = openTable(TableSchemas::TzDbf1(), path);
    showNumber_ = number;
    showDateText_ = dateText;
    // The show the desktop opens next time is the one the secretary last had
    // open there; a command reading a show says nothing about that, and so
    // writes nothing.
    if (startUp_ == StartUp::Desktop)
        WriteLastShow(path);
    // Runs after tzDbf1_ is replaced, because it reads the newly opened entries.
    RefreshMaxLinkCodes();
    return true;
}

bool Tdmod::OpenExistingShow()
{
    while (true) {
        FileChoice choice;
        choice.title = QStringLiteral("NUR Show Databases");
        choice.filter = QStringLiteral("Show Databases  (*.dbf)");
        choice.defaultSuffix = QStringLiteral("dbf");
        choice.folder = root_.shows();
        // When the last opened show is known, it is offered as the starting file name.
        const QString last = ReadLastShow();
        if (last != Preferences::kUnknown)
            choice.fileName = QDir::fromNativeSeparators(last);
        const auto path = messages_.openFile(choice);
        if (!path)
            return false;
        // An old-format file ends the procedure after its message. A file whose show number is not
        // in the show dates table loops back to the file dialog.
        if (!CheckShowFileVersion(*path))
            return false;
        if (OpenShowFile(*path))
            return true;
    }
}

void Tdmod::CloseShow()
{
    // Only the entry table closes. showOpen() turns false, while the show number, the date text
    // and the per-show tables stay as they were.
    tzDbf1_.reset();
}
