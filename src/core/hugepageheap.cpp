#include "core/hugepageheap.h"

#include <QByteArray>
#include <QtGlobal>

#include <unistd.h>

namespace {

const char TunablesVariable[] = "GLIBC_TUNABLES";
const char HugePagesKey[] = "glibc.malloc.hugetlb";

// The setting with the heap's huge pages added to what the user's environment held.
QByteArray hugePageTunables(const QByteArray &tunables)
{
    if (tunables.contains(HugePagesKey))
        return tunables;
    const QByteArray setting = QByteArray(HugePagesKey) + "=1";
    return tunables.isEmpty() ? setting : tunables + ':' + setting;
}

} // namespace

void restartWithHugePageHeap(char **argv)
{
#if defined(Q_OS_LINUX) && defined(__GLIBC__)
    const QByteArray tunables = qgetenv(TunablesVariable);
    const QByteArray wanted = hugePageTunables(tunables);
    if (wanted == tunables)
        return;
    if (!qputenv(TunablesVariable, wanted))
        return;
    ::execv("/proc/self/exe", argv);
    // Not started again: going on with ordinary pages is only slower.
#else
    Q_UNUSED(argv);
#endif
}
