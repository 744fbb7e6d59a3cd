#pragma once
// The active sources, read and generated: type (2812), height above the
// ground, taken from the node when not given (2813), ground type (2814), the
// periods in which a source operates (switches 1 to 3 of `var.isw`; 2815
// when there is none), and the codes of macro source and operating state,
// cleared when they name nothing active. A source that fails a test takes no
// further part here.
void chk_br();
