#pragma once
// The receiver result file ".wnh": its head, the per-road section (with two
// roads or more), the receiver section and the message section. Each worker
// writes the receiver lines and per-road lines of an item with the item;
// the merge (un_c_samenvoeging) writes them into their sections, and the
// message file at the end.
#include <string>

#include "traffic/calc/emission/un_toniv.h"
#include "traffic/model/core/un_globaal.h"

class Tgkmodel;
class Twaarneempunt;

class TprintWNH {
 public:
  // Deletes the old result file and message file, then creates both
  // empty. Raises an input-output error when one cannot be created.
  static void OpenHoofdbestanden(const std::string& bestandnaam);
  static void VerwijderWNH(const std::string& bestandnaam);

  // The receiver lines of one work item with the worker's item: one per
  // height slot in use, with spectra when the output options ask for them.
  static void WNP(const Twaarneempunt& wnp, const TToniv& toniv, int isvr, int threadnummer);
  // The per-road lines of one work item: per height slot in use one line
  // per road of the model, in list order.
  static void WEG(const Tgkmodel& model, const Twaarneempunt& wnp, const Tweg_toniv& weg_toniv, int isvr,
                  int threadnummer);

  // The line of height slot s of a receiver (height index reltab[s]).
  static std::string WnpRegel(const Twaarneempunt& wnp, const TToniv& toniv, int isvr, int s, bool spectra);
  // The line of height slot s for the road at position weg in the road list.
  static std::string WegRegel(const Twaarneempunt& wnp, const Tweg_toniv& weg_toniv, int isvr, int s, int weg,
                              int wegnummer);

  // The head: the banner, the date and the three title lines.
  static void Kop();
  // The heads of the per-road and the receiver section.
  static void SectieWegen();
  static void SectieWaarneempunten();
  // The message section: closes the message file and copies it in, the
  // lines that reached it when a write of it failed. Raises an input-output
  // error when it cannot be read.
  static void Meldingen(const std::string& bestandnaam);
  // A part of the result file, written elsewhere first, was lost for the
  // reason given; the first reason is kept until the files are opened anew.
  static void DeelVerloren(const std::string& reden);
  // Closes the result file and the message file and deletes the latter.
  // Raises "schrijven mislukt: <name>: <reason>" for the result file when a
  // write of it failed or a part of it was lost.
  static void SluitBestanden(const std::string& bestandnaam);
};
