#include <QtTest>

#include <atomic>
#include <fcntl.h>
#include <unistd.h>

#include "test_app.h"

// The Qt tests' own logging (test_app.h) while another thread logs, as the
// Python worker does, and the test thread goes from one test row to the
// next: the test must live through it. Without the routing of test_app.h it
// crashed in 10 of 10 runs.
class TstTestLogThreads : public QObject
{
    Q_OBJECT

private:
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_lines{0};
    QThread *m_logger = nullptr;
    int m_stderr = -1;

private Q_SLOTS:
    void initTestCase()
    {
        initTestApp();
        // The other thread's lines go to standard error, tens of thousands.
        m_stderr = ::dup(STDERR_FILENO);
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, STDERR_FILENO);
        ::close(null);
        m_logger = QThread::create([this] {
            while (!m_stop.load()) {
                qInfo("Zeile %d aus einem anderen Thread", m_lines.fetch_add(1));
                QThread::usleep(20);
            }
        });
        m_logger->start();
    }

    void rows_data()
    {
        QTest::addColumn<int>("row");
        for (int i = 0; i < 100000; ++i)
            QTest::addRow("Zeile %d", i) << i;
    }

    void rows()
    {
        QFETCH(int, row);
        QVERIFY(row >= 0);
    }

    void cleanupTestCase()
    {
        m_stop = true;
        m_logger->wait();
        delete m_logger;
        ::dup2(m_stderr, STDERR_FILENO);
        ::close(m_stderr);
        QVERIFY(m_lines.load() > 0);
    }
};

// Qt Test passes on only the first 2000 lines (-maxwarnings): here every line
// counts. Its log of a hundred thousand rows is not kept; a failure or crash
// still fails the exit status.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    TstTestLogThreads test;
    return QTest::qExec(&test, app.arguments() << QStringLiteral("-o") << QStringLiteral("/dev/null,txt")
                                               << QStringLiteral("-maxwarnings") << QStringLiteral("0"));
}
#include "tst_test_log_threads.moc"
