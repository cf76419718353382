#include "datafiles/readahead.h"

#include <QCoreApplication>
#include <QTest>
#include <QThread>
#include <QThreadPool>

#include <atomic>

namespace {

struct NumberRead : LibraryEntryRead
{
    explicit NumberRead(int number, bool onLoadingThread)
        : number(number), onLoadingThread(onLoadingThread)
    {
    }
    int number;
    bool onLoadingThread;
};

QStringList *recordedMessages = nullptr;

void recordMessage(QtMsgType, const QMessageLogContext &, const QString &text)
{
    recordedMessages->append(text);
}

QStringList *windowMessages = nullptr;

void recordWindowMessage(QtMsgType, const QMessageLogContext &, const QString &text)
{
    windowMessages->append(text);
}

// Records the messages that reach the handler in place while it lives.
class MessageRecorder
{
public:
    MessageRecorder()
    {
        recordedMessages = &messages;
        m_previous = qInstallMessageHandler(recordMessage);
    }
    ~MessageRecorder()
    {
        qInstallMessageHandler(m_previous);
        recordedMessages = nullptr;
    }
    MessageRecorder(const MessageRecorder &) = delete;
    MessageRecorder &operator=(const MessageRecorder &) = delete;

    QStringList messages;

private:
    QtMessageHandler m_previous;
};

QStringList numberedNames(int count)
{
    QStringList names;
    for (int i = 0; i < count; ++i)
        names << QString::number(i);
    return names;
}

// Each read warns twice; the reads of every seventh entry want the loading thread, and later
// entries take longer, so that readers finish out of order.
std::unique_ptr<LibraryEntryRead> readNumber(const QString &name)
{
    const int number = name.toInt();
    qWarning("read %d", number);
    if (number % 7 == 3 && ReadAheadScope::mustDefer())
        return nullptr;
    QThread::usleep(number % 5 == 0 ? 2000 : 50);
    qWarning("parsed %d", number);
    const bool onLoadingThread = QThread::currentThread() == QCoreApplication::instance()->thread();
    return std::make_unique<NumberRead>(number, onLoadingThread);
}

} // namespace

class TestReadAhead : public QObject
{
    Q_OBJECT

private slots:
    void takesInOrderWithMessagesInOrder();
    void nestedReadAheadsRestoreTheHandler();
    void readersKeepWithinReachOfASlowLoader_data();
    void readersKeepWithinReachOfASlowLoader();
    void readBegunBeforeItsLoadGoesFarThenKeepsNear();
    void handlerTakingOverWhileReadersRunStaysBehindTheHold();
};

// What each entry gave, and its messages, come in entry order; a deferred read is done again on
// the loading thread and its held messages are dropped for those of the second read.
void TestReadAhead::takesInOrderWithMessagesInOrder()
{
    QThreadPool::globalInstance()->setMaxThreadCount(4);
    const int count = 120;
    MessageRecorder recorder;
    QStringList expected;
    {
        EntryReadAhead readAhead(numberedNames(count), readNumber, 3);
        for (int i = 0; i < count; ++i) {
            const std::unique_ptr<LibraryEntryRead> read = readAhead.take(i);
            const auto *number = dynamic_cast<const NumberRead *>(read.get());
            QVERIFY(number);
            QCOMPARE(number->number, i);
            if (i % 7 == 3)
                QVERIFY(number->onLoadingThread);
            expected << QStringLiteral("read %1").arg(i) << QStringLiteral("parsed %1").arg(i);
            QCOMPARE(recorder.messages, expected);
        }
    }
    qWarning("after");
    QCOMPARE(recorder.messages.constLast(), QStringLiteral("after"));
    QThreadPool::globalInstance()->setMaxThreadCount(QThread::idealThreadCount());
}

// A load may start another from the events its progress processes. Messages held for entries
// never taken are dropped when the read-ahead ends.
void TestReadAhead::nestedReadAheadsRestoreTheHandler()
{
    MessageRecorder recorder;
    {
        EntryReadAhead outer(numberedNames(40), readNumber, 2);
        QVERIFY(outer.take(0));
        {
            EntryReadAhead inner(numberedNames(3), readNumber, 2);
            QVERIFY(inner.take(0));
        }
        qWarning("between");
        QCOMPARE(recorder.messages,
                 QStringList({"read 0", "parsed 0", "read 0", "parsed 0", "between"}));
    }
    qWarning("after");
    QCOMPARE(recorder.messages.constLast(), QStringLiteral("after"));
    QCOMPARE(recorder.messages.size(), 6);

    // Readers waiting for room hold their threads: nested three deep, with more readers than the
    // global pool has threads, each read-ahead still ends.
    QThreadPool::globalInstance()->setMaxThreadCount(2);
    {
        EntryReadAhead outer(numberedNames(200), readNumber, 3);
        QVERIFY(outer.take(0));
        EntryReadAhead middle(numberedNames(200), readNumber, 3);
        QVERIFY(middle.take(0));
        EntryReadAhead inner(numberedNames(5), readNumber, 3);
        for (int i = 0; i < 5; ++i)
            QVERIFY(inner.take(i));
    }
    QThreadPool::globalInstance()->setMaxThreadCount(QThread::idealThreadCount());
}

// A loading thread slower than its readers: they run out of room again and again, are woken as
// entries are taken, and never read further ahead than their reach (16 entries a reader).
void TestReadAhead::readersKeepWithinReachOfASlowLoader_data()
{
    QTest::addColumn<int>("readers");
    QTest::newRow("one reader") << 1;
    QTest::newRow("two readers") << 2;
}

void TestReadAhead::readersKeepWithinReachOfASlowLoader()
{
    QFETCH(int, readers);
    const int count = 300;
    const int reach = readers * 16;
    std::atomic<int> started{0};
    std::atomic<int> byReaders{0};
    QThread *const loading = QThread::currentThread();
    const auto read = [&](const QString &name) -> std::unique_ptr<LibraryEntryRead> {
        started.fetch_add(1);
        if (QThread::currentThread() != loading)
            byReaders.fetch_add(1);
        return std::make_unique<NumberRead>(name.toInt(), false);
    };
    EntryReadAhead readAhead(numberedNames(count), read, readers);
    for (int i = 0; i < count; ++i) {
        const std::unique_ptr<LibraryEntryRead> taken = readAhead.take(i);
        const auto *number = dynamic_cast<const NumberRead *>(taken.get());
        QVERIFY(number);
        QCOMPARE(number->number, i);
        QVERIFY2(started.load() <= i + 1 + reach, qPrintable(QString::number(started.load())));
        if (i % 50 < 40)
            QThread::usleep(200);
    }
    QCOMPARE(started.load(), count);
    // Readers that ran out of room were woken again, rather than left to the loading thread.
    QVERIFY(byReaders.load() > reach);
}

// Before anyone takes an entry the readers, on a shared pool, read as far as the reach they were
// given and stop there; once the load takes over, they keep within their default reach of it.
void TestReadAhead::readBegunBeforeItsLoadGoesFarThenKeepsNear()
{
    const int count = 400;
    const int farReach = 150;
    std::atomic<int> started{0};
    const auto read = [&](const QString &name) -> std::unique_ptr<LibraryEntryRead> {
        started.fetch_add(1);
        return std::make_unique<NumberRead>(name.toInt(), false);
    };
    QThreadPool pool;
    pool.setMaxThreadCount(2);
    EntryReadAhead readAhead(numberedNames(count), read, 2, &pool, farReach);
    QTRY_COMPARE(started.load(), farReach);
    QTest::qWait(20);
    QCOMPARE(started.load(), farReach);

    readAhead.keepNear();
    for (int i = 0; i < count; ++i) {
        const std::unique_ptr<LibraryEntryRead> taken = readAhead.take(i);
        const auto *number = dynamic_cast<const NumberRead *>(taken.get());
        QVERIFY(number);
        QCOMPARE(number->number, i);
        QVERIFY2(started.load() <= std::max(farReach, i + 1 + 2 * 16),
                 qPrintable(QString::number(started.load())));
        if (i > farReach)
            QThread::usleep(100);
    }
    QCOMPARE(started.load(), count);
}

// At a start the main window's log handler takes over while readers begun before it run: the
// messages held for entries come out through it as they are taken, others reach it at once, and
// it is the handler in place once the hold ends.
void TestReadAhead::handlerTakingOverWhileReadersRunStaysBehindTheHold()
{
    MessageRecorder fileLog;
    QVERIFY(!ReadMessagesHeld::passOnTo(recordWindowMessage));
    QStringList window;
    windowMessages = &window;
    {
        QThreadPool pool;
        ReadMessagesHeld held;
        {
            EntryReadAhead readAhead(numberedNames(20), readNumber, 2, &pool, 20);
            QVERIFY(ReadMessagesHeld::passOnTo(recordWindowMessage));
            qWarning("window made");
            for (int i = 0; i < 20; ++i)
                QVERIFY(readAhead.take(i));
        }
        qWarning("still held");
    }
    qWarning("after");
    QStringList expected{"window made"};
    for (int i = 0; i < 20; ++i)
        expected << QStringLiteral("read %1").arg(i) << QStringLiteral("parsed %1").arg(i);
    expected << "still held" << "after";
    QCOMPARE(window, expected);
    QCOMPARE(fileLog.messages, QStringList());
    windowMessages = nullptr;
}

QTEST_GUILESS_MAIN(TestReadAhead)
#include "tst_readahead.moc"
