#pragma once
// Application identity as main sets it, so settings land where the program's
// own would (under the test's XDG_CONFIG_HOME).

#include <QCoreApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QString>
#include <QThread>

#include <atomic>

#include "message_handler.h"

namespace detail {

// Qt Test's own message handler reads the current test function's name and
// data tag, which the test thread changes between test functions without a
// lock: a line the Python worker logged at that moment crashed a test on a
// busy machine (inside QTestPrivate::generateTestIdentifier). Lines of other
// threads therefore go to the program's own handler, which any thread may
// call; the test thread's lines still reach Qt Test's (its log,
// QTest::ignoreMessage).
inline std::atomic<QtMessageHandler> &qtestMessageHandler()
{
    static std::atomic<QtMessageHandler> handler{nullptr};
    return handler;
}

inline void routeMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    const QtMessageHandler qtest = qtestMessageHandler().load();
    const QCoreApplication *app = QCoreApplication::instance();
    if (qtest && app && QThread::currentThread() == app->thread())
        qtest(type, context, text);
    else
        messageHandler(type, context, text);
}

} // namespace detail

inline void initTestApp()
{
    uptimeTimer.start();
    const QtMessageHandler previous = qInstallMessageHandler(&detail::routeMessage);
    if (previous != &detail::routeMessage)
        detail::qtestMessageHandler().store(previous);
    QCoreApplication::setOrganizationName(QStringLiteral("TavellGmbH"));
    QCoreApplication::setApplicationName(QStringLiteral("Zentorix"));
    QSettings::setDefaultFormat(QSettings::IniFormat);
}

// For tests that need a Bridge only to register types: a controller that
// answers nothing, so no state changes behind the test's back.
inline void useSilentController()
{
    qputenv("PYTHONPATH", qgetenv("TAVELL_SOURCE_DIR") + "/tests/py/controllers/silent");
}

// Power commands must resolve to the test stand-ins, never the system's.
inline bool powerCommandsAreStandIns()
{
    const QString dir = QString::fromLocal8Bit(qgetenv("TAVELL_SOURCE_DIR")) + QStringLiteral("/tests/bin/");
    return !qEnvironmentVariableIsEmpty("TAVELL_SOURCE_DIR")
        && QStandardPaths::findExecutable(QStringLiteral("poweroff")) == dir + QStringLiteral("poweroff")
        && QStandardPaths::findExecutable(QStringLiteral("reboot")) == dir + QStringLiteral("reboot");
}
