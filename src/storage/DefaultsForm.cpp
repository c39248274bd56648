/*
 * A dialog for the program's default settings, laid out as six tab pages. The constructor builds
 * every widget, fills them with DefaultsValues read from Preferences through load, and only then
 * connects the change signals. Any later edit enables Apply, which is the dialog's only record of
 * unsaved changes. Apply and Okay gather the widgets back into DefaultsValues through values(),
 * write them to Preferences, keep a typed mail password apart from the settings, and reload the
 * session. loaded_ holds the values last loaded or applied; it supplies the phone when it was not
 * edited and the mail settings the form has no widget for.
 */
#include "storage/DefaultsForm.h"

#include "communication/MailPasswords.h"
#include "communication/SmtpSender.h"
#include "ui/BusyWindow.h"

#include "storage/CommandGuard.h"
#include "storage/Messages.h"
#include "storage/Preferences.h"
#include "storage/SessionSettings.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace
{

// The object name lets the edit be found by that name; each edit gets a name matching its member.
QLineEdit* namedEdit(const char* name)
{
    auto* edit = new QLineEdit;
    edit->setObjectName(QString::fromLatin1(name));
    return edit;
}

QLabel* note(const QString& text)
{
    auto* label = new QLabel(text);
    label->setWordWrap(true);
    return label;
}

// The id given to the group is what checkedId returns later, so callers pass the value the choice
// stands for: an enum cast to int, or a digit count.
QRadioButton* addRadio(QButtonGroup* group, QVBoxLayout* layout, const QString& caption, int id)
{
    auto* radio = new QRadioButton(caption);
    group->addButton(radio, id);
    layout->addWidget(radio);
    return radio;
}

} // namespace

TDefaultsForm::TDefaultsForm(Preferences& preferences, SessionSettings& session, Messages& messages,
                             QWidget* parent)
    : QDialog(parent), preferences_(preferences), session_(session), messages_(messages)
{
    setWindowTitle(QStringLiteral("NUR Trial - Default Settings"));

    pages_ = new QTabWidget;
    pages_->addTab(buildClubPage(), QStringLiteral("Club Info"));
    pages_->addTab(buildSecretaryPage(), QStringLiteral("Secretary Info"));
    pages_->addTab(buildDataEntryPage(), QStringLiteral("Data Entry"));
    pages_->addTab(buildArmbandsPage(), QStringLiteral("Armbands"));
    pages_->addTab(buildSlipsPage(), QStringLiteral("Exhibitor Slips"));
    pages_->addTab(buildEmailPage(), QStringLiteral("E-mail"));
    // Wide enough to show every page's tab at once.
    pages_->setMinimumWidth(pages_->tabBar()->sizeHint().width() + 40);

    auto* okayButton = new QPushButton(QStringLiteral("Okay "));
    auto* cancelButton = new QPushButton(QStringLiteral("Cancel "));
    auto* helpButton = new QPushButton(QStringLiteral("Help "));
    // A member because its enabled state marks unsaved edits: markChanged sets it, load and apply
    // clear it, and okay reads it.
    applyButton_ = new QPushButton(QStringLiteral("Apply"));
    okayButton->setDefault(true);
    // Each action runs through runGuarded with messages_, so the dialog reports what goes wrong in
    // it through the same messages object.
    connect(okayButton, &QPushButton::clicked, this,
            [this] { runGuarded(messages_, [this] { okay(); }); });
    // Cancel writes nothing, but a click on Apply before it has already saved those values.
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(helpButton, &QPushButton::clicked, this,
            [this] { runGuarded(messages_, [this] { showHelp(); }); });
    connect(applyButton_, &QPushButton::clicked, this,
            [this] { runGuarded(messages_, [this] { apply(); }); });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okayButton);
    buttons->addWidget(cancelButton);
    buttons->addWidget(helpButton);
    buttons->addWidget(applyButton_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages_);
    layout->addLayout(buttons);

    // Loading before watchForChanges keeps the texts that load sets from firing markChanged, and
    // load ends by disabling Apply in any case.
    load(readDefaultsValues(preferences_));
    watchForChanges();
}

TDefaultsForm::~TDefaultsForm() = default;

QWidget* TDefaultsForm::buildClubPage()
{
    auto* page = new QWidget;
    auto* form = new QFormLayout(page);
    clubName_ = namedEdit("clubName");
    form->addRow(QStringLiteral("Club Name"), clubName_);
    form->addRow(note(QStringLiteral("This info will be printed on the Reports")));
    return page;
}

QWidget* TDefaultsForm::buildSecretaryPage()
{
    auto* page = new QWidget;
    auto* form = new QFormLayout(page);
    secretaryName_ = namedEdit("secretaryName");
    phone_ = namedEdit("phone");
    // With this mask an emptied field still returns its separators, so text() is "--" rather than
    // empty; values() therefore looks for a digit.
    phone_->setInputMask(QStringLiteral("999-999-9999"));
    email_ = namedEdit("email");
    address_ = namedEdit("address");
    city_ = namedEdit("city");
    state_ = namedEdit("state");
    zip_ = namedEdit("zip");
    form->addRow(QStringLiteral("Secretary's Name"), secretaryName_);
    form->addRow(QStringLiteral("Phone Number"), phone_);
    form->addRow(QStringLiteral("Email Address"), email_);
    form->addRow(QStringLiteral("Address"), address_);
    form->addRow(QStringLiteral("City"), city_);
    form->addRow(QStringLiteral("State"), state_);
    form->addRow(QStringLiteral("Zip"), zip_);
    return page;
}

QWidget* TDefaultsForm::buildDataEntryPage()
{
    auto* page = new QWidget;
    auto* editing = new QGroupBox(QStringLiteral("Editing"));
    enterAsTab_ = new QCheckBox(QStringLiteral("Enter same as Tab"));
    pgdnAsSave_ = new QCheckBox(QStringLiteral("PageDown Key same as Save"));
    autoCaps_ = new QCheckBox(QStringLiteral("Auto Caps"));
    auto* checks = new QVBoxLayout(editing);
    checks->addWidget(enterAsTab_);
    checks->addWidget(pgdnAsSave_);
    checks->addWidget(autoCaps_);
    checks->addWidget(note(QStringLiteral("(This will make the first letter of each word a capital "
                                          "letter - you will not need to use the shift key.)")));
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(editing);
    layout->addStretch();
    return page;
}

QWidget* TDefaultsForm::buildArmbandsPage()
{
    auto* page = new QWidget;

    auto* creationBox = new QGroupBox(QStringLiteral("Armband Creation"));
    auto* creationLayout = new QVBoxLayout(creationBox);
    // A QButtonGroup is not a widget, so no layout owns it; parenting it to the dialog ties its
    // lifetime to the dialog.
    creation_ = new QButtonGroup(this);
    // Ids are the ArmbandCreation values, which values() casts back from checkedId. The first
    // choice is checked so that one stays selected when load finds no button for the stored value.
    addRadio(creation_, creationLayout,
             QStringLiteral("Automatic - By Index After all Entries are inputted"),
             static_cast<int>(ArmbandCreation::AfterAutomatic))
        ->setChecked(true);
    addRadio(creation_, creationLayout, QStringLiteral("Automatic - as Entries are inputted   "),
             static_cast<int>(ArmbandCreation::InputAutomatic));
    addRadio(creation_, creationLayout, QStringLiteral("Manual - after all Entries are inputted"),
             static_cast<int>(ArmbandCreation::Manual));

    auto* digitsBox = new QGroupBox(QStringLiteral("Armband Numbers"));
    auto* digitsLayout = new QVBoxLayout(digitsBox);
    digits_ = new QButtonGroup(this);
    // Here the id is the digit count itself (3, 4 or 5) and is stored as is in armbandDigits.
    addRadio(digits_, digitsLayout, QStringLiteral("3 digits  (104)"), 3)->setChecked(true);
    addRadio(digits_, digitsLayout, QStringLiteral("4 digits  (1004)"), 4);
    addRadio(digits_, digitsLayout, QStringLiteral("5 digits  (16004  = Jmp Ht + #)"), 5);

    armbandStart_ = namedEdit("armbandStart");
    auto* start = new QFormLayout;
    start->addRow(QStringLiteral("Start Automatic Armband Numbering with #"), armbandStart_);

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(creationBox);
    layout->addWidget(digitsBox);
    layout->addLayout(start);
    layout->addWidget(
        note(QStringLiteral("Armband numbers can always be modified manually under any Option.")));
    layout->addStretch();
    return page;
}

QWidget* TDefaultsForm::buildSlipsPage()
{
    auto* page = new QWidget;
    slipComment_ = namedEdit("slipComment");
    // The edit refuses text longer than the limit DefaultsValues sets, so a stored comment never
    // exceeds it.
    slipComment_->setMaxLength(DefaultsValues::kSlipCommentMaxLength);
    auto* reset = new QPushButton(QStringLiteral("Reset Default"));
    connect(reset, &QPushButton::clicked, this, [this] {
        slipComment_->setText(DefaultsValues::kDefaultSlipComment);
        markChanged();
    });

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(note(QStringLiteral(
        "Currently, at the bottom of each Exhibitor Slip, there is a comment line and a line "
        "showing the Secretary's information.   The Secretary line is automatically created "
        "from the Secretary Info page.  The Comment Line can be modified.    ")));
    layout->addWidget(note(QStringLiteral("Feel free to modify here")));
    layout->addWidget(new QLabel(QStringLiteral("Comment Line")));
    layout->addWidget(slipComment_);
    layout->addWidget(reset, 0, Qt::AlignLeft);
    layout->addStretch();
    return page;
}

QWidget* TDefaultsForm::buildEmailPage()
{
    auto* page = new QWidget;
    mailServer_ = namedEdit("mailServer");
    mailPort_ = new QSpinBox;
    mailPort_->setObjectName(QStringLiteral("mailPort"));
    // Keeps the port inside the range of TCP port numbers.
    mailPort_->setRange(1, 65535);
    mailSecurity_ = new QComboBox;
    mailSecurity_->setObjectName(QStringLiteral("mailSecurity"));
    mailSecurity_->addItem(QStringLiteral("None"), static_cast<int>(MailSecurity::None));
    mailSecurity_->addItem(QStringLiteral("STARTTLS"), static_cast<int>(MailSecurity::StartTls));
    mailSecurity_->addItem(QStringLiteral("TLS"), static_cast<int>(MailSecurity::Tls));
    mailUser_ = namedEdit("mailUser");
    mailPassword_ = namedEdit("mailPassword");
    mailPassword_->setEchoMode(QLineEdit::Password);
    // load clears this field, so it starts empty. An empty field keeps the stored password,
    // because keepMailPassword writes only a non-empty one.
    mailPassword_->setPlaceholderText(QStringLiteral("unchanged"));
    mailSender_ = namedEdit("mailSender");
    mailSender_->setPlaceholderText(QStringLiteral("the secretary's e-mail address"));

    // The port follows the security choice while it is the usual one of the previous choice.
    connect(mailSecurity_, &QComboBox::currentIndexChanged, this, [this] {
        const auto chosen = static_cast<MailSecurity>(mailSecurity_->currentData().toInt());
        for (MailSecurity other : {MailSecurity::None, MailSecurity::StartTls, MailSecurity::Tls}) {
            if (other != chosen && mailPort_->value() == MailSettings::usualPort(other)) {
                mailPort_->setValue(MailSettings::usualPort(chosen));
                break;
            }
        }
    });
    auto* test = new QPushButton(QStringLiteral("Test Connection"));
    // Tests the values in the form, not the saved ones, so unsaved edits can be tried before
    // Apply.
    connect(test, &QPushButton::clicked, this,
            [this] { runGuarded(messages_, [this] { testConnection(); }); });

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Mail Server"), mailServer_);
    form->addRow(QStringLiteral("Port"), mailPort_);
    form->addRow(QStringLiteral("Security"), mailSecurity_);
    form->addRow(QStringLiteral("User Name"), mailUser_);
    form->addRow(QStringLiteral("Password"), mailPassword_);
    form->addRow(QStringLiteral("Sender Address"), mailSender_);

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(note(QStringLiteral(
        "Confirmations are sent through the club's own mail server. Leave the user name blank "
        "when the server takes mail without a login.")));
    layout->addLayout(form);
    layout->addWidget(note(QStringLiteral(
        "The password is kept in the system's secret store, never in the settings file. Where "
        "there is none, it is asked for once each time Ringvale runs.")));
    layout->addWidget(test, 0, Qt::AlignLeft);
    layout->addStretch();
    return page;
}

// The widgets are filled in the order below. The password field is cleared because the stored
// password is never shown, and Apply is disabled last.
void TDefaultsForm::load(const DefaultsValues& values)
{
    loaded_ = values;
    clubName_->setText(values.clubName);
    secretaryName_->setText(values.secretary.name);
    phone_->setText(values.secretary.phone);
    email_->setText(values.secretary.email);
    address_->setText(values.secretary.address);
    city_->setText(values.secretary.city);
    state_->setText(values.secretary.state);
    zip_->setText(values.secretary.zip);
    enterAsTab_->setChecked(values.enterAsTab);
    pgdnAsSave_->setChecked(values.pgdnAsSave);
    autoCaps_->setChecked(values.autoCaps);
    // button() gives null for an id the group lacks. The choice already checked then stays: the
    // build-time default, or the previous load's.
    if (auto* button = creation_->button(static_cast<int>(values.armbandCreation)))
        button->setChecked(true);
    if (auto* button = digits_->button(values.armbandDigits))
        button->setChecked(true);
    armbandStart_->setText(values.armbandStart);
    slipComment_->setText(values.slipComment);
    mailServer_->setText(values.mail.server);
    // The security is set before the port. Changing it runs the handler that may move the port,
    // and the stored port set next overrides whatever that handler chose.
    mailSecurity_->setCurrentIndex(mailSecurity_->findData(static_cast<int>(values.mail.security)));
    mailPort_->setValue(values.mail.port);
    mailUser_->setText(values.mail.userName);
    mailPassword_->clear();
    mailSender_->setText(values.mail.senderAddress);
    applyButton_->setEnabled(false);
}

void TDefaultsForm::watchForChanges()
{
    // textChanged fires on program changes as well as typing, while the checkboxes and button
    // groups below report only clicks.
    for (QLineEdit* edit :
         {clubName_, secretaryName_, phone_, email_, address_, city_, state_, zip_, armbandStart_,
          slipComment_, mailServer_, mailUser_, mailPassword_, mailSender_})
        connect(edit, &QLineEdit::textChanged, this, &TDefaultsForm::markChanged);
    for (QCheckBox* check : {enterAsTab_, pgdnAsSave_, autoCaps_})
        connect(check, &QCheckBox::clicked, this, &TDefaultsForm::markChanged);
    connect(creation_, &QButtonGroup::buttonClicked, this, &TDefaultsForm::markChanged);
    connect(digits_, &QButtonGroup::buttonClicked, this, &TDefaultsForm::markChanged);
    connect(mailPort_, &QSpinBox::valueChanged, this, &TDefaultsForm::markChanged);
    connect(mailSecurity_, &QComboBox::currentIndexChanged, this, &TDefaultsForm::markChanged);
}

void TDefaultsForm::markChanged()
{
    applyButton_->setEnabled(true);
}

// Builds a fresh DefaultsValues from the widgets, leaving nothing saved; apply and testConnection
// both read the form through it.
DefaultsValues TDefaultsForm::values() const
{
    DefaultsValues values;
    values.clubName = clubName_->text();
    values.secretary.name = secretaryName_->text();
    // The phone mask cannot show a stored text such as "Unknown"; it is kept
    // unless the secretary typed a number, and an emptied mask stores nothing.
    if (!phone_->isModified())
        values.secretary.phone = loaded_.secretary.phone;
    else if (phone_->text().contains(QRegularExpression(QStringLiteral("\\d"))))
        values.secretary.phone = phone_->text();
    values.secretary.email = email_->text();
    values.secretary.address = address_->text();
    values.secretary.city = city_->text();
    values.secretary.state = state_->text();
    values.secretary.zip = zip_->text();
    values.enterAsTab = enterAsTab_->isChecked();
    values.pgdnAsSave = pgdnAsSave_->isChecked();
    values.autoCaps = autoCaps_->isChecked();
    values.armbandCreation = static_cast<ArmbandCreation>(creation_->checkedId());
    values.armbandDigits = digits_->checkedId();
    values.armbandStart = armbandStart_->text();
    values.slipComment = slipComment_->text();
    // Starting from the loaded mail settings keeps the fields that have no widget here; the five
    // shown fields are then overwritten, trimmed where they are text.
    values.mail = loaded_.mail;
    values.mail.server = mailServer_->text().trimmed();
    values.mail.port = mailPort_->value();
    values.mail.security = static_cast<MailSecurity>(mailSecurity_->currentData().toInt());
    values.mail.userName = mailUser_->text().trimmed();
    values.mail.senderAddress = mailSender_->text().trimmed();
    return values;
}

// Returns false with Apply still enabled when the write fails, so okay leaves the dialog open and
// the edits stay unsaved.
bool TDefaultsForm::apply()
{
    const DefaultsValues current = values();
    if (!writeDefaultsValues(preferences_, current)) {
        messages_.error(preferences_.errorString());
        return false;
    }
    // The saved values become the new base: with the phone's modified flag reset, a later values()
    // returns the saved phone unless it is typed again.
    loaded_ = current;
    phone_->setModified(false);
    // The password is kept only after the settings are written, and it is keyed by the mail
    // settings just saved.
    keepMailPassword();
    // The session reads the new defaults from the preferences just written.
    session_.reload(preferences_);
    applyButton_->setEnabled(false);
    return true;
}

void TDefaultsForm::okay()
{
    // Nothing is written when Apply is disabled, meaning nothing changed since the last load or
    // apply.
    if (applyButton_->isEnabled() && !apply())
        return;
    accept();
}

// The field is cleared whether or not keeping succeeds. A failure is only reported, and apply
// still returns true.
void TDefaultsForm::keepMailPassword()
{
    if (mailPassword_->text().isEmpty())
        return;
    const Done kept = MailPasswords::keep(values().mail, mailPassword_->text());
    mailPassword_->clear();
    if (!kept)
        messages_.inform(kept.message());
}

void TDefaultsForm::testConnection()
{
    // A server name is required; without a set server there is nothing to connect to.
    const MailSettings settings = values().mail;
    if (!settings.isSet()) {
        messages_.inform(QStringLiteral("Enter the mail server's name first."));
        return;
    }
    QString password = mailPassword_->text();
    // A typed password comes first. Otherwise, only when a user name is given, the stored one is
    // looked up, and an empty password is used if none is found.
    if (password.isEmpty() && !settings.userName.isEmpty())
        password = MailPasswords::find(settings).value_or(QString());
    // The lambda captures settings and password by value, and the dialog shows the "Trying" text
    // while the test runs.
    const Done tried = runWhileBusy(
        this, QStringLiteral("Trying %1 ...").arg(settings.server),
        [settings, password] { return SmtpSender(settings, password).testConnection(); });
    if (!tried) {
        messages_.error(tried.message());
        return;
    }
    // The reply names the login only when a user name was tried, since without one the server was
    // reached but no login was made.
    messages_.inform(settings.userName.isEmpty()
                         ? QStringLiteral("The mail server %1 answered.").arg(settings.server)
                         : QStringLiteral("The mail server %1 answered and took the login of %2.")
                               .arg(settings.server, settings.userName));
}

void TDefaultsForm::showHelp()
{
    messages_.inform(QStringLiteral("Still working on"));
}
