#pragma once
// Reads the whole input file into the model: the listing file's opening
// block, the input with its pre-scan and every block, and the checksum.
void read_data();
