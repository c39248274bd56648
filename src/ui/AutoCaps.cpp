/*
 * Decides whether a lower-case letter typed into an edit box should become a capital, and applies
 * that decision to watched widgets through an event filter. The filter reads the box's text, caret
 * and selection as Qt properties and passes them to autoCapsApplies. When the rule says yes, the
 * filter sends a shifted key press carrying the capital in place of the original and swallows the
 * original.
 */
#include "AutoCaps.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace
{

bool breaksWord(QChar c)
{
    return c == u' ' || c == u'-';
}

} // namespace

bool autoCapsApplies(AutoCapsRule rule, const TypingPoint& point)
{
    // A selection counts only when its start is not negative and its length is above zero.
    const bool selected = point.selectionStart >= 0 && point.selectionLength > 0;
    // A typed letter replaces the selection, so it lands where the selection starts.
    const int at = selected ? point.selectionStart : point.cursor;

    // WordStart and OwnerPick look at the character just before the insertion point. NameList and
    // TextStart look at the last character of the whole text, wherever the caret is. For example,
    // with the text "mary ann" and the caret at 5, the character at index 4 is a blank, so
    // WordStart capitalises.
    if (rule == AutoCapsRule::WordStart)
        return at <= 0 || breaksWord(point.text.at(at - 1));
    if (rule == AutoCapsRule::NameList)
        return at <= 0 || point.text.isEmpty() ||
               QStringView(u" .-,&/").contains(point.text.back());
    if (rule == AutoCapsRule::OwnerPick)
        return at <= 0 || QStringView(u" .-,/").contains(point.text.at(at - 1));

    // Only TextStart remains at this point.
    if (point.text.isEmpty())
        return true;
    // A selection from 0 that covers all the text counts as an empty box, because the typed letter
    // will replace all of it.
    if (selected && point.selectionStart == 0 && point.selectionLength >= point.text.size())
        return true;
    return breaksWord(point.text.back());
}

AutoCapsFilter::AutoCapsFilter(AutoCapsRule rule, QObject* parent) : QObject(parent), rule_(rule) {}

void AutoCapsFilter::watch(QObject* box)
{
    watch(box, box);
}

void AutoCapsFilter::watch(QObject* keys, QObject* box)
{
    boxes_.insert(keys, box);
    keys->installEventFilter(this);
}

bool AutoCapsFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (!enabled_ || event->type() != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const QString typed = key->text();
    // Only a single lower-case letter is considered; digits, capitals, punctuation and
    // multi-character input pass straight through.
    if (typed.size() != 1 || !typed.at(0).isLetter() || !typed.at(0).isLower())
        return false;

    // The box is looked up from the object the key arrived on; any object not in the map is taken
    // to be the box itself.
    const QObject* box = boxes_.value(watched, watched);
    TypingPoint point;
    point.text = box->property("text").toString();
    point.cursor = box->property("cursorPosition").toInt();
    const QVariant start = box->property("selectionStart");
    // A widget without a selectionStart property reads as having nothing selected.
    point.selectionStart = start.isValid() ? start.toInt() : -1;
    point.selectionLength = box->property("selectedText").toString().size();
    if (!autoCapsApplies(rule_, point))
        return false;

    // A key event cannot be changed on its way, so the capital is sent in its place.
    QKeyEvent capital(QEvent::KeyPress, key->key(), key->modifiers() | Qt::ShiftModifier,
                      typed.toUpper(), key->isAutoRepeat(), ushort(key->count()));
    // The capital goes through this same filter again, but its text is not lower case, so the
    // check above lets it pass. Returning true then drops the original key.
    QCoreApplication::sendEvent(watched, &capital);
    return true;
}
