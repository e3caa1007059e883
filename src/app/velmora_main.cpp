// velmora: the desktop program.

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>

#include "commands/session/Session.h"
#include "print/render/PageRenderer.h"
#include "print/render/PictureDecoder.h"
#include "print/render/PrintFonts.h"
#include "storage/ProgramFolder.h"
#include "ui/Application.h"
#include "ui/MainWindow.h"
#include "ui/QtUi.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    velmora::SetUpApplication(app);
    velmora::print::RegisterShippedPrintFonts();

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Velmora - Abiturdaten der gymnasialen Oberstufe"));
    parser.addHelpOption();
    parser.addOption({QStringLiteral("home"),
                      QStringLiteral("Programmordner mit den Unterstützungs-Dateien."),
                      QStringLiteral("DIR")});
    parser.addPositionalArgument(QStringLiteral("datei"),
                                 QStringLiteral("Abiturdaten-Datei (*.ORK) zum Öffnen."),
                                 QStringLiteral("[datei]"));
    parser.process(app);

    velmora::Session session;
    session.programFolder = velmora::ProgramFolderOfRunningProgram(parser.value(QStringLiteral("home")));
    session.pictureCheck = velmora::print::PictureProblem;
    session.textFitCheck = velmora::print::CharactersThatFit;

    velmora::QtUi dialogs;
    velmora::MainWindow window(session, dialogs);
    dialogs.setParent(&window);
    dialogs.setPdfTarget([&session] {
        const velmora::StudentDatabase& database = session.database;
        return velmora::PdfTarget{database.dataFolder.isEmpty() ? session.programFolder : database.dataFolder,
                                  database.rulesForCopies()};
    });
    window.startUp();
    window.showOnScreen();
    const QStringList files = parser.positionalArguments();
    if (!files.isEmpty())
        window.openAtStart(QFileInfo(files.constFirst()).absoluteFilePath());
    return app.exec();
}
