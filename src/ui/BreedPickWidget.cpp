/*
 * An editable combo box of breed names whose current item tracks the typed text, while the typed
 * text itself is never changed by that tracking.
 */
#include "BreedPickWidget.h"

#include <QSignalBlocker>

#include <QCompleter>

BreedPickWidget::BreedPickWidget(QWidget* parent) : QComboBox(parent)
{
    setEditable(true);
    // A typed breed stays typed: the list offers names, it does not grow from them.
    setInsertPolicy(QComboBox::NoInsert);
    completer()->setCaseSensitivity(Qt::CaseInsensitive);
    completer()->setCompletionMode(QCompleter::InlineCompletion);
    setMaxVisibleItems(20);
}

void BreedPickWidget::setBreeds(const QStringList& breeds)
{
    // The typed text is saved before the items are cleared and put back after the refill, so it
    // survives the clear.
    const QString typed = currentText();
    clear();
    addItems(breeds);
    setEditText(typed);
}

void BreedPickWidget::setBreed(const QString& breed)
{
    setEditText(breed);
    followText();
}

void BreedPickWidget::showPopup()
{
    followText();
    QComboBox::showPopup();
}

void BreedPickWidget::followText()
{
    const QString text = currentText();
    // The code tries an exact match first, then a match on the start of a name. Empty text skips
    // the prefix search, since every name starts with an empty string.
    int at = findText(text, Qt::MatchFixedString);
    if (at < 0 && !text.isEmpty())
        at = findText(text, Qt::MatchStartsWith);
    if (at < 0 || at == currentIndex())
        return;
    // Signals are blocked so that moving the index reports no change. setEditText then restores
    // the typed text, which setCurrentIndex had replaced with the item's name.
    const QSignalBlocker quiet(this);
    setCurrentIndex(at);
    setEditText(text);
}
