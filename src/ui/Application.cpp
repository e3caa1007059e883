#include "ui/Application.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "commands/session/ShellCommands.h"
#include "ui/AccessibleNames.h"

namespace velmora {

QTranslator* SetUpApplication(QApplication& app)
{
    QApplication::setApplicationName(kApplicationTitle);
    // The installed program's desktop entry and icon (share/applications, share/icons/hicolor);
    // a program run from its build folder finds no icon and keeps the platform's.
    QGuiApplication::setDesktopFileName(QStringLiteral("velmora"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("velmora")));
    // Every window names its controls for screen readers when it is shown.
    app.installEventFilter(new AccessibleNaming(&app));
    // The program speaks German whatever the desktop's language: file dialogs, standard
    // buttons and dates of the standard dialogs follow.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    auto* translator = new QTranslator(&app);
    if (!translator->load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return nullptr;
    }
    QApplication::installTranslator(translator);
    return translator;
}

}  // namespace velmora
