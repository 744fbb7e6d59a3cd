#pragma once
// Writes a page header to the listing file: title line 1, on the first page
// also title lines 2 and 3, then an empty line. Counts the page in `nb`; the
// caller resets the page line counter `npreg`.
void hoofd();

// Starts a new page (header, counter reset) when the page is full; the
// caller then writes its lines and counts them in `npreg`.
void NieuwePaginaAlsVol();
