#pragma once

// Messages and questions of the Ui port. Message texts are the program's own; a '\r' inside a
// text is a line break.

#include <QString>
#include <QStringList>

namespace velmora {

enum class MessageKind { Error, Warning, Information, Confirmation };

// The answer to a question asked inside a group run: "Abbrechen" ends the whole run.
enum class RunAnswer { Yes, No, EndRun };

class Messages {
public:
    virtual ~Messages() = default;

    // A message with an OK button.
    virtual void message(MessageKind kind, const QString& text) = 0;
    // A question with Yes/No buttons; true for Yes.
    virtual bool ask(MessageKind kind, const QString& text) = 0;
    // The question before a destructive action (deleting, clearing, withdrawing): "Nein" is
    // the default button, so a hurried Enter keeps the data.
    virtual bool askDestructive(MessageKind kind, const QString& text) = 0;
    // A question with buttons of its own (e.g. "Überschreiben", "Abbrechen"): the index of the
    // button pressed. Enter presses `defaultButton`, Escape the last button.
    virtual int choose(MessageKind kind, const QString& text, const QStringList& buttons,
                       int defaultButton) = 0;
    // A question inside a group run, with "Ja", "Nein" and "Abbrechen" (ends the whole run).
    virtual RunAnswer askInRun(MessageKind kind, const QString& text) = 0;
};

}  // namespace velmora
