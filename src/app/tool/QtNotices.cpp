/*
 * Installs a message handler that passes only critical and fatal Qt messages on to the handler it
 * replaced, unless VELMORA_DEBUG is set in the environment.
 */
#include "app/tool/QtNotices.h"

#include <QtGlobal>

namespace velmora::tool {

namespace {

QtMessageHandler qtHandler = nullptr;

void onlySevere(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if ((type == QtCriticalMsg || type == QtFatalMsg) && qtHandler != nullptr)
        qtHandler(type, context, text);
}

}  // namespace

void KeepQtNoticesOutOfStderr()
{
    if (qEnvironmentVariableIsSet("VELMORA_DEBUG"))
        return;
    qtHandler = qInstallMessageHandler(onlySevere);
}

}  // namespace velmora::tool
