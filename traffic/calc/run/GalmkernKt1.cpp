// Traffic-noise core: one main window that runs the input file of its
// command line, or the files the user names, through to their result files.
// Number text is locale-free throughout, so the process needs no number
// format of its own; the two process-wide locks exist before main.
#include <string>
#include <vector>

#include "platform/consolevenster.h"
#include "traffic/calc/run/un_c_kt1rekenfase.h"
#include "traffic/calc/run/un_f_main.h"

int main(int argc, char** argv) {
  platform::ConsoleVenster venster;
  venster.VangSignalen();
  TKt1Rekenfase rekenfase;
  TfrmMain frmMain(venster, std::vector<std::string>(argv + 1, argv + argc), &rekenfase);
  venster.Draai();
  return frmMain.Exitcode();
}
