#include "industrial/model/run/fil_bdwn.h"

#include <string>

#include "industrial/model/tables/gkn_wri_mod.h"
#include "platform/bestandsnaam.h"

void fil_bdwn(std::string_view path) {
  using namespace gkn_wri_mod;
  const industrie::Tekst<256> vol(path);
  const std::string_view pad = vol.Bijgesneden();
  // Only a "." in the file name itself starts an extension: one in a
  // directory name would put the results beside the wrong directory.
  const std::string stam = platform::ZonderExtensie(pad);
  const std::string ext = platform::Extensie(pad);
  const std::size_t schuin = stam.rfind('/');
  const std::size_t begin = schuin == std::string::npos ? 0 : schuin + 1;
  wd.dir = stam.substr(0, begin);
  wd.basis = stam.substr(begin);
  wd.ext = ext.empty() ? ext : ext.substr(1);
  wd.stam = stam;
  wd.lstam = static_cast<std::int32_t>(wd.stam.Bijgesneden().size());
}
