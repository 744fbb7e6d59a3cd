#pragma once
// How the threads of the parallel loops wait for work and for each other.

// Threads that wait sleep instead of spinning. On a machine shared with
// other work (a virtual machine on a busy host, other programs) spinning
// threads take the processor time that the working ones and the serial
// stretches need: a run on 16 threads of a short calculation used 1.5 times
// the processor time of one thread, and sleeping brings that back to the time
// of one. The thread library reads its wait policy from the environment once,
// before main, so a run without a policy set starts itself again, once, with
// the passive one; a policy set by the user stands, and so does the library's
// default where the program cannot start itself again (a tool that runs the
// program, valgrind say, may not follow it then: set a policy to keep it
// from starting again). Call first in main, with main's argv.
void WachtSlapend(char* argv[]);
