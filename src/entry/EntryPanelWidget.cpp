/*
 * Builds the entry panel, with the Dog, Owner and Entry groups on the left and the Obedience and
 * Rally class tabs on the right, and keeps maps from field names to their boxes. showEntry copies
 * the current record of the show entry table into the boxes, together with the owner display and
 * the dog details; storeEntry writes the editable boxes back, and dogDetails reads the dog boxes
 * that travel outside the entry record. Every watched box emits typingStarted on a user edit. The
 * event filter turns focus leaving or entering certain boxes into signals; loading_ and built_
 * silence it while a record is shown or the panel is still being built.
 */
#include "entry/EntryPanelWidget.h"

#include "entry/OfferedClasses.h"
#include "setup/ShowDatesRecord.h"
#include "storage/RecordValues.h"
#include "ui/BreedPickWidget.h"

#include "dbf/Table.h"

#include <QAbstractItemView>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace
{

using ClassCodes::ClassCode;
using ClassCodes::Section;

// findText matches the stored ob_jmpht text against these items exactly, leading blank included; a
// value matching none shows the blank item added before them at index 0.
const QStringList kObedienceHeights{" 4", " 8", "??", "10", "12", "14", "16",
                                    "18", "20", "22", "24", "26", "28"};
// Each item's index is its radio button's id in rallyHeights_. storeEntry writes the item's text,
// while showEntry compares numbers after trimming, so a stored "8" and a stored " 8" both select
// the second button.
const QStringList kRallyHeights{" 4", " 8", "12", "16"};

// The field widths of the show entry table, so a box takes no more than fits.
int widthOf(const QString& field)
{
    // A field missing from this table gets a width of 40.
    static const QHash<QString, int> widths{
        {"reg", 12},      {"reg_ctry", 10}, {"titles_pre", 15}, {"titles_end", 30},
        {"dog", 55},      {"handler", 40},  {"first", 25},      {"last", 25},
        {"owner_id", 5},  {"notes", 80},    {"junior_id", 12},  {"arm", 5},
        {"bracecode", 1}, {"teamcode", 1},  {"pairscode", 1},   {"rtmcode", 1},
        {"rctmcode", 1}};
    return widths.value(field, 40);
}

// Where each link-code box stands: beside its class's row.
struct LinkCode {
    // Compared with ClassCode::key in buildClassPage; a class with no entry here gets no link-code
    // box.
    QStringView classKey;
    const char* field;
    // Index into maxCodes_ and into the five codes that showMaxCodes receives, so the entries use
    // 0 to 4 once each.
    int maxIndex; // in the show's maximum link codes
};
constexpr LinkCode kLinkCodes[] = {{u"ONBR", "bracecode", 0},
                                   {u"ONTM", "teamcode", 1},
                                   {u"RNPR", "pairscode", 2},
                                   {u"RNCTM", "rctmcode", 3},
                                   {u"RNTM", "rtmcode", 4}};

// The headings above the rows of each tab.
QString headingBefore(const ClassCode& cls)
{
    // Each heading is placed before the first class of its group, so it depends on the order
    // classesOf yields; an empty result means no heading row.
    if (cls.key == u"ORNA" || cls.key == u"RRNA")
        return QStringLiteral("Regular Class");
    if (cls.key == u"ONPN")
        return QStringLiteral("Optional Titling");
    if (cls.key == u"ONBR" || cls.key == u"RNTC")
        return QStringLiteral("Non-Regular ");
    return {};
}

// A right-aligned caption for the box placed in the column after it.
QLabel* caption(const QString& text)
{
    auto* label = new QLabel(text);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

std::size_t indexOf(const ClassCode& cls)
{
    // Pointer arithmetic, so cls must be an element of ClassCodes::classes itself and not a copy.
    // The third class, for example, gives 2, which selects its row in boxes_.
    return std::size_t(&cls - ClassCodes::classes.data());
}

} // namespace

// The stretch factors 3 and 2 give the left column three fifths of any extra width. built_ is set
// last, so focus events raised during construction pass the filter unhandled.
EntryPanelWidget::EntryPanelWidget(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("entryPanel"));
    auto* left = new QVBoxLayout;
    left->setSpacing(4);
    left->addWidget(buildDogGroup());
    left->addWidget(buildOwnerGroup());
    left->addWidget(buildEntryGroup());
    left->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->addLayout(left, 3);
    layout->addWidget(buildClassTabs(), 2);
    built_ = true;
}

// Putting the box in fields_ lets showEntry and storeEntry handle it by name. Its object name is
// the field name, which the event filter checks for some dog boxes.
QLineEdit* EntryPanelWidget::addLine(const QString& field, int width)
{
    auto* box = new QLineEdit;
    box->setObjectName(field);
    box->setMaxLength(width);
    fields_.insert(field, box);
    watchTyping(box);
    return box;
}

// typingStarted follows only user actions (textEdited, clicked, activated). Filling boxes with
// setText, setChecked or setCurrentIndex does not emit it, so showEntry does not count as typing.
void EntryPanelWidget::watchTyping(QWidget* box)
{
    box->installEventFilter(this);
    if (auto* line = qobject_cast<QLineEdit*>(box))
        connect(line, &QLineEdit::textEdited, this, [this] { emit typingStarted(); });
    else if (auto* check = qobject_cast<QCheckBox*>(box))
        connect(check, &QCheckBox::clicked, this, [this] { emit typingStarted(); });
    else if (auto* combo = qobject_cast<QComboBox*>(box)) {
        connect(combo, &QComboBox::activated, this, [this] { emit typingStarted(); });
        // In an editable combo box, typing into its line edit counts too, not only picking an
        // item.
        if (combo->isEditable())
            connect(combo->lineEdit(), &QLineEdit::textEdited, this,
                    [this] { emit typingStarted(); });
    }
}

QWidget* EntryPanelWidget::buildDogGroup()
{
    auto* group = new QGroupBox(QStringLiteral("Dog"));
    auto* grid = new QGridLayout(group);
    grid->setVerticalSpacing(3);
    int row = 0;
    // Captures row by reference, so each call uses the current row: the caption goes in the given
    // column and the box goes in the next one, across span columns.
    const auto pair = [&](int column, const QString& text, QWidget* box, int span = 1) {
        grid->addWidget(caption(text), row, column);
        grid->addWidget(box, row, column + 1, 1, span);
    };
    pair(0, QStringLiteral("Registration #"), addLine("reg", 12));
    pair(2, QStringLiteral("Foreign Ctry"), addLine("reg_ctry", 10));
    ++row;
    pair(0, QStringLiteral("Title Prefix"), addLine("titles_pre", widthOf("titles_pre")));
    pair(2, QStringLiteral("Titles Suffix"), addLine("titles_end", widthOf("titles_end")));
    ++row;
    pair(0, QStringLiteral("Dog's  Registered Name "), addLine("dog", widthOf("dog")), 3);
    ++row;
    sex_ = new QComboBox;
    sex_->setObjectName(QStringLiteral("sex"));
    sex_->addItems({QString(), QStringLiteral("Bitch"), QStringLiteral("Dog")});
    watchTyping(sex_);
    birthdate_ = new QLineEdit;
    birthdate_->setObjectName(QStringLiteral("bdate"));
    birthdate_->setPlaceholderText(QStringLiteral("MM/DD/YYYY"));
    birthdate_->setMaxLength(10);
    watchTyping(birthdate_);
    pair(0, QStringLiteral("Sex"), sex_);
    pair(2, QStringLiteral("Birthdate"), birthdate_);
    ++row;
    // The breed picker sits in fields_ for lookup, but the loops of showEntry and storeEntry skip
    // it; setBreed and breed() handle it separately.
    breed_ = new BreedPickWidget;
    breed_->setObjectName(QStringLiteral("breed"));
    fields_.insert(QStringLiteral("breed"), breed_);
    watchTyping(breed_);
    // Focus lands on the picker's line edit, so the filter watches it as well as the picker
    // itself.
    breed_->lineEdit()->installEventFilter(this);
    pair(0, QStringLiteral("Breed "), breed_, 3);
    // Breeder, sire and dam go to dogBoxes_, not fields_: they travel through DogDetails, and
    // storeEntry never writes them. The caption is the name with its first letter upper-cased, so
    // "sire" becomes "Sire".
    for (const char* name : {"breeder", "sire", "dam"}) {
        ++row;
        auto* box = new QLineEdit;
        box->setObjectName(QString::fromLatin1(name));
        box->setMaxLength(60);
        dogBoxes_.insert(QString::fromLatin1(name), box);
        watchTyping(box);
        const QString text = QString::fromLatin1(name);
        pair(0, text.left(1).toUpper() + text.mid(1), box, 3);
    }
    ++row;
    pair(0, QStringLiteral("Handler (other than owner)"), addLine("handler", 40), 3);
    ++row;
    // Call Name and Ht Card are disabled and unwatched: they are only shown, though dogDetails
    // still reads them back.
    for (const auto& [name, text, column] :
         {std::tuple{"callname", "Call Name", 0}, std::tuple{"ht_card", "Ht Card", 2}}) {
        auto* box = new QLineEdit;
        box->setObjectName(QString::fromLatin1(name));
        box->setEnabled(false);
        dogBoxes_.insert(QString::fromLatin1(name), box);
        pair(column, QString::fromLatin1(text), box);
    }
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    return group;
}

QWidget* EntryPanelWidget::buildOwnerGroup()
{
    auto* group = new QGroupBox(QStringLiteral("Owner"));
    auto* grid = new QGridLayout(group);
    grid->setVerticalSpacing(3);
    int row = 0;
    const auto pair = [&](int column, const QString& text, QWidget* box, int span = 1) {
        grid->addWidget(caption(text), row, column);
        grid->addWidget(box, row, column + 1, 1, span);
    };
    // The names are in fields_, so showEntry fills them from the entry record. They are made
    // read-only further down, so storeEntry never writes them.
    QLineEdit* first = addLine("first", 25);
    QLineEdit* last = addLine("last", 25);
    pair(0, QStringLiteral("First Name"), first);
    pair(2, QStringLiteral("Last Name"), last, 3);
    // While an owner is chosen the pick list takes the place of the names.
    pickLabel_ =
        new QLabel(QStringLiteral("Select Owner (Last Name) or type-in new name then hit ENTER"));
    pickList_ = new QComboBox;
    pickList_->setObjectName(QStringLiteral("ownerPickList"));
    pickList_->setEditable(true);
    pickList_->setInsertPolicy(QComboBox::NoInsert);
    // The combo box, not its line edit: the box takes the keys and the focus
    // and hands them to the line edit by direct calls that pass no filter.
    pickList_->installEventFilter(this);
    ++row;
    grid->addWidget(pickLabel_, row, 0, 1, 2);
    grid->addWidget(pickList_, row, 2, 1, 4);
    // The pick list starts hidden, with the name boxes shown.
    showOwnerPickList(false);
    ++row;
    // Read-only with no focus: the owner ID is shown from the record, and storeEntry skips it.
    QLineEdit* ownerId = addLine("owner_id", 5);
    ownerId->setReadOnly(true);
    ownerId->setFocusPolicy(Qt::NoFocus);
    pair(0, QStringLiteral("Owner ID"), ownerId);
    // Owners2 belongs to the dog details (DogDetails::owners2), not to the entry record's boxes.
    auto* owners2 = new QLineEdit;
    owners2->setObjectName(QStringLiteral("owner2"));
    owners2->setMaxLength(50);
    dogBoxes_.insert(QStringLiteral("owner2"), owners2);
    watchTyping(owners2);
    pair(2, QStringLiteral("Owners2"), owners2, 3);
    // These boxes are neither in fields_ nor written by storeEntry; showOwner fills them. Entering
    // one emits ownerFieldEntered.
    const auto ownerLine = [&](const char* field) {
        auto* box = new QLineEdit;
        box->setObjectName(QString::fromLatin1(field));
        box->setReadOnly(true);
        box->installEventFilter(this);
        owner_.insert(QString::fromLatin1(field), box);
        return box;
    };
    ++row;
    pair(0, QStringLiteral("Address"), ownerLine("address"), 5);
    ++row;
    pair(0, QStringLiteral("City"), ownerLine("city"));
    pair(2, QStringLiteral("State"), ownerLine("state"));
    pair(4, QStringLiteral("Zip"), ownerLine("zip"));
    ++row;
    pair(0, QStringLiteral("Country"), ownerLine("country"));
    pair(2, QStringLiteral("Phone "), ownerLine("phone"));
    pair(4, QStringLiteral("Cell # "), ownerLine("cell"));
    ++row;
    pair(0, QStringLiteral("Email Address"), ownerLine("email"), 3);
    changeOwner_ = new QPushButton(QStringLiteral("Change Owner"));
    ownerHelp_ = new QPushButton(QStringLiteral("OwnerHelp "));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(changeOwner_);
    buttons->addWidget(ownerHelp_);
    grid->addLayout(buttons, row, 4, 1, 2);
    connect(changeOwner_, &QPushButton::clicked, this, [this] { emit changeOwnerClicked(); });
    connect(ownerHelp_, &QPushButton::clicked, this, [this] { emit ownerHelpClicked(); });
    // The names belong to the owner: entering them opens the owner dialog.
    for (QLineEdit* name : {first, last}) {
        name->setReadOnly(true);
        owner_.insert(name->objectName(), name);
    }
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    grid->setColumnStretch(5, 1);
    return group;
}

QWidget* EntryPanelWidget::buildEntryGroup()
{
    auto* group = new QGroupBox(QStringLiteral("Entry"));
    auto* grid = new QGridLayout(group);
    grid->setVerticalSpacing(3);
    grid->addWidget(caption(QStringLiteral("Notes")), 0, 0);
    grid->addWidget(addLine("notes", 80), 0, 1, 1, 5);
    const auto check = [&](const char* field, const QString& text) {
        auto* box = new QCheckBox(text);
        box->setObjectName(QString::fromLatin1(field));
        fields_.insert(QString::fromLatin1(field), box);
        watchTyping(box);
        return box;
    };
    grid->addWidget(caption(QStringLiteral("Print Note on")), 1, 0);
    grid->addWidget(check("printit", QStringLiteral("Exhibitor Slip")), 1, 1);
    grid->addWidget(check("emailsent", QStringLiteral("Email Conf Sent")), 1, 2);
    grid->addWidget(check("worker", QStringLiteral("Volunteer Worker")), 1, 3);
    grid->addWidget(check("prepaidcat", QStringLiteral("Pre-Paid Catalog")), 1, 4);
    // Disabled, so storeEntry skips it and the record's wait-list flag stays as it was; showEntry
    // still shows it.
    QCheckBox* waitList = check("waitlist", QStringLiteral("Also On Wait List"));
    waitList->setEnabled(false);
    grid->addWidget(waitList, 1, 5);
    grid->addWidget(caption(QStringLiteral("JR ID#")), 2, 0);
    grid->addWidget(addLine("junior_id", 12), 2, 1);
    grid->addWidget(caption(QStringLiteral("Armband #")), 2, 2);
    grid->addWidget(addLine("arm", 5), 2, 3);
    // showDeleted sets this label to "DELETED" in bold red, or to blanks.
    deleted_ = new QLabel(QStringLiteral("  "));
    deleted_->setObjectName(QStringLiteral("deletedMarker"));
    QFont bold = deleted_->font();
    bold.setBold(true);
    deleted_->setFont(bold);
    QPalette red = deleted_->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    deleted_->setPalette(red);
    grid->addWidget(deleted_, 2, 4, 1, 2);
    return group;
}

QWidget* EntryPanelWidget::buildClassTabs()
{
    tabs_ = new QTabWidget;
    tabs_->setObjectName(QStringLiteral("classTabs"));
    tabs_->addTab(buildClassPage(Section::Obedience), QStringLiteral("Obedience "));
    tabs_->addTab(buildClassPage(Section::Rally), QStringLiteral("Rally "));
    return tabs_;
}

QWidget* EntryPanelWidget::buildClassPage(Section section)
{
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    grid->setVerticalSpacing(1);
    grid->setHorizontalSpacing(6);
    int row = 0;
    auto* hint =
        new QLabel(QStringLiteral("Click the Class Name to Check-Off ALL trials as entered"));
    hint->setWordWrap(true);
    // The hint spans all seven columns: class name, trial boxes, link code and max code.
    grid->addWidget(hint, row++, 0, 1, 7);
    // The link code column is fixed at 5 and the max code at 6, so the trial columns 1 to
    // maxTrials have to stay below column 5.
    for (int trial = 1; trial <= ClassCodes::maxTrials; ++trial)
        grid->addWidget(new QLabel(QStringLiteral("T%1").arg(trial)), row, trial, Qt::AlignCenter);
    grid->addWidget(new QLabel(QStringLiteral("Link Code")), row, 5);
    ++row;
    for (const ClassCode& cls : ClassCodes::classesOf(section)) {
        if (const QString heading = headingBefore(cls); !heading.isEmpty()) {
            auto* label = new QLabel(heading);
            QFont bold = label->font();
            bold.setBold(true);
            label->setFont(bold);
            grid->addWidget(label, row++, 0, 1, 5);
        }
        // A flat, unfocusable button, so tabbing skips it. A click hands over the address of the
        // class's entry in the static table, the same address that indexOf and labels_ rely on.
        auto* name = new QPushButton(cls.caption.toString());
        name->setFlat(true);
        name->setFocusPolicy(Qt::NoFocus);
        name->setStyleSheet(QStringLiteral("text-align: left; padding: 0 4px;"));
        labels_.insert(&cls, name);
        connect(name, &QPushButton::clicked, this, [this, c = &cls] { emit classLabelClicked(c); });
        grid->addWidget(name, row, 0);
        for (int trial = 1; trial <= ClassCodes::maxTrials; ++trial) {
            auto* box = new QCheckBox;
            box->setObjectName(ClassCodes::entryFlagName(cls.key, trial));
            // Rows are indexed by class and columns by trial minus one, because trials count from
            // 1.
            boxes_[indexOf(cls)][trial - 1] = box;
            watchTyping(box);
            grid->addWidget(box, row, trial, Qt::AlignCenter);
        }
        for (const LinkCode& link : kLinkCodes) {
            if (link.classKey != cls.key)
                continue;
            // A one-character link code in fields_, so showEntry and storeEntry handle it like any
            // other line; its width is about three W's.
            QLineEdit* code = addLine(QString::fromLatin1(link.field), 1);
            code->setMaximumWidth(code->fontMetrics().horizontalAdvance(u'W') * 3);
            code->setToolTip(section == Section::Obedience
                                 ? QStringLiteral("Use a Code to Link Members")
                                 : QStringLiteral("Use a 2-character Code to Link Members"));
            grid->addWidget(code, row, 5);
            // Reads "Max Code None" until showMaxCodes sets it.
            maxCodes_[link.maxIndex] = new QLabel(QStringLiteral("Max Code None"));
            grid->addWidget(maxCodes_[link.maxIndex], row, 6);
        }
        ++row;
    }
    if (section == Section::Obedience) {
        // The empty first item stands for no height, and storeEntry writes it as empty text.
        obedienceHeight_ = new QComboBox;
        obedienceHeight_->setObjectName(QStringLiteral("ob_jmpht"));
        obedienceHeight_->addItem(QString());
        obedienceHeight_->addItems(kObedienceHeights);
        fields_.insert(QStringLiteral("ob_jmpht"), obedienceHeight_);
        watchTyping(obedienceHeight_);
        grid->addWidget(new QLabel(QStringLiteral("High Jump Ht")), row, 0);
        grid->addWidget(obedienceHeight_, row, 1, 1, 2);
    } else {
        auto* group = new QGroupBox(QStringLiteral("Jump Height"));
        group->setObjectName(QStringLiteral("rallyjmpht"));
        auto* buttons = new QHBoxLayout(group);
        // A non-widget group parented to the panel; button ids equal the indices in kRallyHeights.
        rallyHeights_ = new QButtonGroup(this);
        for (int i = 0; i < int(kRallyHeights.size()); ++i) {
            auto* height = new QRadioButton(kRallyHeights[i].trimmed() + u'"');
            rallyHeights_->addButton(height, i);
            buttons->addWidget(height);
            // The radio buttons are filtered, not passed to watchTyping: entering one counts as
            // entering dog details, and idClicked below counts as typing.
            height->installEventFilter(this);
        }
        connect(rallyHeights_, &QButtonGroup::idClicked, this, [this] { emit typingStarted(); });
        // Stored for lookup only: the loops of showEntry and storeEntry skip a group box, and the
        // rally height is handled through rallyHeights_.
        fields_.insert(QStringLiteral("rallyjmpht"), group);
        grid->addWidget(group, row, 0, 1, 5);
        ++row;
        auto* note = new QLabel(
            QStringLiteral("A Jump Height is required for the Advanced and Excellent Classes"));
        note->setWordWrap(true);
        grid->addWidget(note, row, 0, 1, 7);
    }
    // An empty stretching row below the last one pushes the rows to the top of the page.
    grid->setRowStretch(row + 1, 1);
    grid->setColumnStretch(6, 1);
    return page;
}

// Returns null for a field name that has no box.
QWidget* EntryPanelWidget::fieldBox(const QString& field) const
{
    if (QWidget* box = fields_.value(field))
        return box;
    return nullptr;
}

QLineEdit* EntryPanelWidget::ownerBox(const QString& field) const
{
    return owner_.value(field);
}

QLineEdit* EntryPanelWidget::dogBox(const QString& name) const
{
    return dogBoxes_.value(name);
}

QCheckBox* EntryPanelWidget::classBox(const ClassCode& cls, int trial) const
{
    // trial counts from 1, as in the rest of the panel.
    return boxes_.at(indexOf(cls)).at(trial - 1);
}

QAbstractButton* EntryPanelWidget::classLabel(const ClassCode& cls) const
{
    // Null for a class that has no label.
    return labels_.value(&cls);
}

void EntryPanelWidget::showEntry(const dbf::Table& entry, const EntryOwner::Display& owner,
                                 const DogDetails& dog)
{
    // While set, eventFilter passes every event on without emitting anything.
    loading_ = true;
    // Covers only the line edits and check boxes in fields_, read-only ones included; the breed,
    // heights and class boxes follow.
    for (auto it = fields_.cbegin(); it != fields_.cend(); ++it) {
        const std::string field = it.key().toStdString();
        if (auto* line = qobject_cast<QLineEdit*>(it.value()))
            line->setText(RecordValues::text(entry, field));
        else if (auto* check = qobject_cast<QCheckBox*>(it.value()))
            check->setChecked(entry.logical(field));
    }
    breed_->setBreed(RecordValues::text(entry, "breed"));
    // raw keeps the leading blank, so a stored " 8" matches the item " 8". No match gives -1,
    // which shows the blank item 0.
    const int height = obedienceHeight_->findText(RecordValues::raw(entry, "ob_jmpht"));
    obedienceHeight_->setCurrentIndex(std::max(height, 0));
    // A rally height selects the item of that number, or none.
    const int rally = RecordValues::text(entry, "rallyjmpht").trimmed().toInt();
    // An exclusive group cannot uncheck its last checked button, so exclusivity is off while the
    // buttons are set and back on afterwards, even if none is checked.
    rallyHeights_->setExclusive(false);
    for (QAbstractButton* button : rallyHeights_->buttons())
        button->setChecked(kRallyHeights.at(rallyHeights_->id(button)).trimmed().toInt() == rally);
    rallyHeights_->setExclusive(true);
    for (const ClassCode& cls : ClassCodes::classes) {
        for (int trial = 1; trial <= ClassCodes::maxTrials; ++trial)
            classBox(cls, trial)
                ->setChecked(
                    entry.logical(ClassCodes::entryFlagName(cls.key, trial).toStdString()));
    }
    showOwner(owner);
    showDogDetails(dog);
    // An empty table shows as not deleted, without asking for the deleted flag.
    showDeleted(!entry.isEmpty() && entry.deleted());
    loading_ = false;
}

void EntryPanelWidget::showOwner(const EntryOwner::Display& owner)
{
    // First and last are not here: they come from the entry record in showEntry.
    const std::pair<const char*, QString> values[] = {
        {"address", owner.address}, {"city", owner.city},       {"state", owner.state},
        {"zip", owner.zip},         {"country", owner.country}, {"phone", owner.phone},
        {"cell", owner.cell},       {"email", owner.email}};
    for (const auto& [field, value] : values)
        owner_.value(QString::fromLatin1(field))->setText(value);
}

void EntryPanelWidget::showDogDetails(const DogDetails& dog)
{
    // A sex that matches no item shows the blank item.
    sex_->setCurrentIndex(std::max(0, sex_->findText(dog.sex)));
    birthdate_->setText(dateBoxText(dog.birthdate));
    dogBoxes_.value("breeder")->setText(dog.breeder);
    dogBoxes_.value("sire")->setText(dog.sire);
    dogBoxes_.value("dam")->setText(dog.dam);
    dogBoxes_.value("owner2")->setText(dog.owners2);
    dogBoxes_.value("callname")->setText(dog.callName);
    dogBoxes_.value("ht_card")->setText(dog.heightCard);
}

void EntryPanelWidget::showOwnerPickList(bool shown, const QStringList& owners)
{
    if (shown) {
        // The list is refilled each time it is shown and left with no current item and an empty
        // text, so the secretary starts from a blank box.
        pickList_->clear();
        pickList_->addItems(owners);
        pickList_->setCurrentIndex(-1);
        pickList_->setEditText(QString());
    }
    pickLabel_->setVisible(shown);
    pickList_->setVisible(shown);
    // The name boxes are hidden while the pick list is shown, and shown again when it is hidden.
    for (const char* name : {"first", "last"})
        fields_.value(QString::fromLatin1(name))->setVisible(!shown);
}

void EntryPanelWidget::showDeleted(bool deleted)
{
    // Emitted on every call, even when the state is unchanged.
    emit deletionShown(deleted);
    deleted_->setText(deleted ? QStringLiteral("DELETED") : QStringLiteral("  "));
    // The desk's colours of a deleted entry: pink boxes, grey lists.
    const QString boxStyle =
        deleted ? QStringLiteral("QLineEdit { background: #ffb6c1; }") : QString();
    const QString listStyle =
        deleted ? QStringLiteral("QComboBox { background: #808080; }") : QString();
    // Only the line edits and combo boxes in fields_ change colour; the owner display and
    // dogBoxes_ boxes keep theirs.
    for (QWidget* box : fields_) {
        if (qobject_cast<QLineEdit*>(box))
            box->setStyleSheet(boxStyle);
        else if (qobject_cast<QComboBox*>(box))
            box->setStyleSheet(listStyle);
    }
}

void EntryPanelWidget::showMaxCodes(const std::array<QString, 5>& codes)
{
    // An empty code reads "Max Code None"; a code "B", for example, reads "Max Code B".
    for (std::size_t i = 0; i < codes.size(); ++i)
        maxCodes_[i]->setText(QStringLiteral("Max Code ") +
                              (codes[i].isEmpty() ? QStringLiteral("None") : codes[i]));
}

void EntryPanelWidget::setBreeds(const QStringList& breeds)
{
    breed_->setBreeds(breeds);
}

void EntryPanelWidget::enableClasses(const OfferedClasses& offered)
{
    // A class name is enabled when any of its trials is offered. A class offered only in trial 2,
    // for example, has its T2 box and its name enabled.
    for (const ClassCode& cls : ClassCodes::classes) {
        bool any = false;
        for (int trial = 1; trial <= ClassCodes::maxTrials; ++trial) {
            const bool on = offered.offered(cls, trial);
            classBox(cls, trial)->setEnabled(on);
            any = any || on;
        }
        classLabel(cls)->setEnabled(any);
    }
    // Shows the Obedience tab if that section offers anything; otherwise it shows the Rally tab,
    // even when the Rally section offers nothing either.
    tabs_->setCurrentIndex(offered.offersSection(Section::Obedience) ? 0 : 1);
}

void EntryPanelWidget::storeEntry(dbf::Table& entry) const
{
    for (auto it = fields_.cbegin(); it != fields_.cend(); ++it) {
        const std::string field = it.key().toStdString();
        if (auto* line = qobject_cast<QLineEdit*>(it.value())) {
            // Read-only boxes are skipped, so first, last and owner_id are never written from
            // here.
            if (!line->isReadOnly())
                entry.setText(field, line->text().toStdString());
        } else if (auto* check = qobject_cast<QCheckBox*>(it.value())) {
            // Disabled check boxes are skipped, which keeps the wait-list flag as it is in the
            // record.
            if (check->isEnabled())
                entry.setLogical(field, check->isChecked());
        }
    }
    entry.setText("breed", breed_->breed().toStdString());
    // The blank item writes an empty height.
    entry.setText("ob_jmpht", obedienceHeight_->currentText().toStdString());
    // checkedId is -1 when no button is checked, and then the stored rally height is left
    // unchanged.
    if (const int rally = rallyHeights_->checkedId(); rally >= 0)
        entry.setText("rallyjmpht", kRallyHeights.at(rally).toStdString());
    // Class flags are written whether their boxes are enabled or not; a disabled box writes back
    // the value showEntry gave it.
    for (const ClassCode& cls : ClassCodes::classes) {
        for (int trial = 1; trial <= ClassCodes::maxTrials; ++trial)
            entry.setLogical(ClassCodes::entryFlagName(cls.key, trial).toStdString(),
                             classBox(cls, trial)->isChecked());
    }
}

DogDetails EntryPanelWidget::dogDetails() const
{
    DogDetails dog;
    dog.sex = sex_->currentText();
    dog.birthdate = dateFromBoxText(birthdate_->text());
    dog.breeder = dogBoxes_.value("breeder")->text();
    dog.sire = dogBoxes_.value("sire")->text();
    dog.dam = dogBoxes_.value("dam")->text();
    dog.owners2 = dogBoxes_.value("owner2")->text();
    dog.callName = dogBoxes_.value("callname")->text();
    dog.heightCard = dogBoxes_.value("ht_card")->text();
    return dog;
}

bool EntryPanelWidget::eventFilter(QObject* watched, QEvent* event)
{
    // Boxes are watched from the moment they are made, before the panel is whole.
    if (loading_ || !built_)
        return QWidget::eventFilter(watched, event);
    // Only called after the type was checked as FocusIn or FocusOut, so the cast is to a real
    // focus event.
    const auto reason = [event] { return static_cast<QFocusEvent*>(event)->reason(); };
    // Focus that comes back when a dialog closes is no entering by the secretary.
    const auto entered = [&] {
        // ActiveWindowFocusReason and PopupFocusReason are what focus returning after a dialog or
        // popup closes carries.
        return event->type() == QEvent::FocusIn && reason() != Qt::ActiveWindowFocusReason &&
               reason() != Qt::PopupFocusReason;
    };
    const auto left = [&] {
        return event->type() == QEvent::FocusOut && reason() != Qt::ActiveWindowFocusReason &&
               reason() != Qt::PopupFocusReason;
    };
    // Enter, or a real focus-out while the list is shown, hands over the current text. Enter is
    // consumed so the combo box does not act on it as well; a focus-out is passed on.
    if (watched == pickList_) {
        const bool enter = event->type() == QEvent::KeyPress &&
                           (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Return ||
                            static_cast<QKeyEvent*>(event)->key() == Qt::Key_Enter);
        if ((left() || enter) && pickList_->isVisible()) {
            emit ownerPickListLeft(pickList_->currentText());
            return enter;
        }
        return QWidget::eventFilter(watched, event);
    }
    // Registration, breed and armband each signal when the secretary leaves them; the check for
    // entering follows, so one event can raise at most one signal of each kind.
    if (watched == fields_.value("reg") && left())
        emit registrationLeft();
    // Opening the breed list moves the focus into the list, which is no
    // leaving of the box: the letters typed so far are no breed yet.
    else if ((watched == breed_ || watched == breed_->lineEdit()) && left() &&
             !breed_->view()->isVisible())
        emit breedLeft();
    else if (watched == fields_.value("arm") && left())
        emit armbandLeft();
    if (entered()) {
        // key() returns an empty name for a box that is not in owner_, including a null from a
        // failed cast. First and last are in owner_, so they count as owner fields.
        if (owner_.key(qobject_cast<QLineEdit*>(watched)).size() > 0)
            emit ownerFieldEntered();
        else if (watched == sex_ || watched == birthdate_ || watched == breed_ ||
                 watched == obedienceHeight_ ||
                 dogBoxes_.key(qobject_cast<QLineEdit*>(watched)).size() > 0 ||
                 qobject_cast<QRadioButton*>(watched) ||
                 (watched->objectName() == u"dog" || watched->objectName() == u"titles_pre" ||
                  watched->objectName() == u"titles_end" || watched->objectName() == u"reg_ctry"))
            emit dogDetailsEntered();
    }
    // No event is consumed here; only Enter on the pick list is consumed above.
    return QWidget::eventFilter(watched, event);
}
