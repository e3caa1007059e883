#include "app/tool/ToolSupport.h"

#include <cstdio>

namespace velmora::tool {

std::optional<QString> ToolArgs::value(const QString& name) const
{
    const auto found = values.find(name);
    if (found == values.end())
        return std::nullopt;
    return found->second;
}

QString DisplayText(const QString& text)
{
    QString shown = text;
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

void ConsoleUi::message(MessageKind kind, const QString& text)
{
    if (kind == MessageKind::Error)
        ++errors_;
    std::fprintf(stderr, "%s\n", DisplayText(text).toUtf8().constData());
}

bool ConsoleUi::ask(MessageKind, const QString& text)
{
    std::fprintf(stderr, "%s\n-> %s\n", DisplayText(text).toUtf8().constData(), answerYes_ ? "Ja" : "Nein");
    return answerYes_;
}

int Fail(const QString& text)
{
    std::fprintf(stderr, "%s\n", DisplayText(text).toUtf8().constData());
    return 1;
}

void PrintLine(const QString& line)
{
    std::fputs(line.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
}

}  // namespace velmora::tool
