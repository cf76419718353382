#pragma once

// Start-up builds tens of megabytes of small objects (the libraries and the replayed history),
// and with ordinary pages the first touch of each page is a fault of its own: on a virtual
// machine those faults take about half of start-up. The C library backs its heap with
// transparent huge pages when its environment setting says so, and it reads that setting only
// as a process starts; so the program starts itself again, once, as the same process, with the
// setting added to the environment.
//
// Returns without starting again when the setting is already there (the second start), when
// the user's environment already says how the heap uses huge pages, on a C library without the
// setting, or when the program cannot be started again; the program then goes on as it is.
// Called first in main, before anything opens a file or starts a thread. To run the program
// under a tool that follows one start only (valgrind, say), set
// GLIBC_TUNABLES=glibc.malloc.hugetlb=0.
void restartWithHugePageHeap(char **argv);
