/*
 * Presents the program's messages, input boxes and file choices as modal Qt dialogs. Each dialog
 * is owned by the given parent or, without one, by the active window. ask() turns a request's
 * button captions into buttons and returns the letter of the one clicked. input() and the file
 * choices return no value when the secretary cancels.
 */
#include "MessageDialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QStyle>
#include <QVBoxLayout>

namespace
{

QWidget* ownerOf(QWidget* parent)
{
    // With no parent and no active window, the dialog has no owner.
    return parent ? parent : QApplication::activeWindow();
}

std::optional<QString> chooseFile(QWidget* parent, const FileChoice& choice, bool save)
{
    // A file to save goes to the secretary's documents unless the choice
    // names a folder; the dialog would otherwise open wherever the last one
    // was, often the program's own shows folder.
    const QString folder = choice.folder.isEmpty() && save
                               ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                               : choice.folder;
    QFileDialog dialog(ownerOf(parent), choice.title, folder, choice.filter);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // A save, or an open whose file need not exist, accepts a name not yet on disk; only an open
    // with mustExist insists on an existing file.
    dialog.setFileMode(save || !choice.mustExist ? QFileDialog::AnyFile
                                                 : QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::ReadOnly, false);
    if (!choice.defaultSuffix.isEmpty())
        dialog.setDefaultSuffix(choice.defaultSuffix);
    if (!choice.fileName.isEmpty())
        dialog.selectFile(choice.fileName);
    // A cancelled dialog, or one that returned no file, gives nullopt; otherwise the result is the
    // first selected file, which in these single-file modes is the only one.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

} // namespace

QChar MessageDialog::ask(const MessageRequest& request)
{
    QMessageBox box(ownerOf(parent_));
    box.setWindowTitle(request.caption.isEmpty() ? QApplication::applicationDisplayName()
                                                 : request.caption);
    box.setText(displayText(request.text));
    box.setIcon(request.kind == MessageKind::Question ? QMessageBox::Question
                : request.kind == MessageKind::Error  ? QMessageBox::Critical
                                                      : QMessageBox::Information);
    const QStringList captions = buttonCaptions(request.buttons);
    QList<QAbstractButton*> buttons;
    // All buttons share AcceptRole; the answer is found from the clicked button's position in
    // `captions`, not from its role.
    for (const QString& caption : captions)
        buttons << box.addButton(caption, QMessageBox::AcceptRole);
    box.exec();
    const qsizetype chosen = buttons.indexOf(box.clickedButton());
    // When the box is closed without any of these buttons, indexOf gives -1 and the request's
    // cautious letter is returned instead.
    return chosen >= 0 ? buttonLetter(captions.at(chosen)) : cautiousLetter(request);
}

std::optional<QString> MessageDialog::input(const QString& caption, const QString& prompt,
                                            const QString& initial)
{
    // The input box asks a question and shows it by the question icon, as
    // the message dialog's questions do; Qt's own input dialog has no icon.
    QDialog box(ownerOf(parent_));
    box.setWindowTitle(caption);
    auto* icon = new QLabel;
    icon->setObjectName(QStringLiteral("questionIcon"));
    // The icon takes the style's message-box icon size, so it matches the icons of ask()'s boxes.
    const int size = box.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &box);
    icon->setPixmap(
        box.style()->standardIcon(QStyle::SP_MessageBoxQuestion, nullptr, &box).pixmap(size, size));
    icon->setAlignment(Qt::AlignTop);
    auto* label = new QLabel(displayText(prompt));
    auto* answer = new QLineEdit(initial);
    label->setBuddy(answer);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &box, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &box, &QDialog::reject);

    auto* question = new QVBoxLayout;
    question->addWidget(label);
    question->addWidget(answer);
    auto* row = new QHBoxLayout;
    row->addWidget(icon);
    row->addLayout(question, 1);
    auto* layout = new QVBoxLayout(&box);
    layout->addLayout(row);
    layout->addWidget(buttons);
    // The box is at least about 50 average characters wide, so a short prompt does not squeeze the
    // line edit.
    box.setMinimumWidth(box.fontMetrics().averageCharWidth() * 50);
    // The initial text is selected, so typing replaces the offered search instead of adding to it.
    answer->selectAll();
    answer->setFocus();
    if (box.exec() != QDialog::Accepted)
        return std::nullopt;
    return answer->text();
}

std::optional<QString> MessageDialog::openFile(const FileChoice& choice)
{
    return chooseFile(parent_, choice, false);
}

std::optional<QString> MessageDialog::saveFile(const FileChoice& choice)
{
    return chooseFile(parent_, choice, true);
}
