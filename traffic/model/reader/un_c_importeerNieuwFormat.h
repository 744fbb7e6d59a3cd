#pragma once
// The reader of the comma-separated traffic input file: three title lines,
// the calculation kind on the fourth line, then keyword blocks of records
// tagged "<0>" to "<3>" and coordinate lines of groups x, y, z, m. Model
// errors go to the message file and set FoutGevonden, and a record whose
// index is out of range is not stored. A table record whose number has no
// entry, like a file that cannot be read, raises an error that ends the
// reading.
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/tekstbestand.h"

class Tgkmodel;
class TGKbasis;
class TBrugtoeslag;
class Traster;
class Trijlijn;

// Shows the reader's progress, one text at a time; an empty text clears it.
using TVoortgangMelder = std::function<void(const std::string&)>;

class TimporteerNieuwFormat {
 public:
  // Reads the whole file into md. Returns true whenever it returns.
  bool Lezen(const std::string& Bestandnaam, Tgkmodel& md, const TVoortgangMelder& lbl);

  // The workers of a run that asks for gevraagd on a machine with that many
  // processors: at least 1, at most the processors and at most 99 (the
  // per-worker file tables).
  static int AantalWerkers(int gevraagd, int processoren);

 private:
  using Verwerker = void (TimporteerNieuwFormat::*)();

  // What a block does with one kind of line.
  enum class Taard { Coordinaten, Overslaan, Record };
  struct Tregeldef {
    Taard aard = Taard::Coordinaten;
    const char* naam = nullptr;  // block name of the field-count message
    std::vector<int> velden;     // allowed numbers of fields; empty: not checked
    Verwerker verwerk = nullptr;
    bool objectNodig = false;    // needs the object of a main record
  };
  static Tregeldef Overslaan() { return {Taard::Overslaan, nullptr, {}, nullptr, false}; }
  struct Tblokdef {
    const char* naam;  // block name of the messages about coordinates
    bool tabel;        // every line is a record of kind 0, whatever its tag
    std::array<Tregeldef, 4> soorten;  // "<0>" to "<3>"
    Taard coordinaatregel;
    // Checks the object of the block once a coordinate line gave it its
    // first point; none: nothing to check.
    Verwerker eerstePunt = nullptr;
  };
  struct Tblokkeuze {
    const char* sleutel;
    int rekensoort;  // 0: every kind
    std::string (TimporteerNieuwFormat::*lees)();
  };
  static const std::array<Tblokkeuze, 17> Blokken;

  Tgkmodel* fmodel = nullptr;
  std::string fdelim = ",";
  int frecsoort = 0;
  platform::TekstLezer f;
  std::vector<std::string> fitemarray;

  // One line read ahead, so that the end of the file is known before the
  // last line is taken.
  std::string fvolgende;
  bool fvolgendeKlaar = false;
  bool fEinde = false;
  // The number of the line last read, and the block it belongs to, for the
  // messages about single items.
  int fregelnummer = 0;
  const char* fbloknaam = "";

  // The current object of the block: the object of its last main record (two
  // for a track section on a bridge), or the bridge surcharge.
  TGKbasis* fobject = nullptr;
  TGKbasis* ftweede = nullptr;
  TBrugtoeslag* fbrugtoeslag = nullptr;
  bool fhoofdrecordGezien = false;

  bool Eof();
  std::string LeesRegel();
  void Splits(std::string_view regel);

  void LeesKop();
  static bool IsSleutelwoord(std::string_view regel, std::string& terug);
  static int Recordsoort(std::string_view item);
  void LeesCoordinaten(const Tblokdef& blok);
  bool ControleerAantalVelden(const std::vector<int>& toegestaan, const char* bloknaam);

  // The block-reader frame; returns the closing keyword, "DIMENSIEFOUT" or
  // an empty text at the end of the file.
  std::string LeesBlok(const Tblokdef& blok);
  bool LeesRegelVanBlok(const Tblokdef& blok);
  bool HeeftObject() const;
  void ZonderObject(const char* wat, const Tblokdef& blok);
  void ZetObject(TGKbasis* object, TGKbasis* tweede = nullptr);

  // Items after the tag, counted from 1; an item beyond the line is empty.
  const std::string& Item(int n) const;
  int AlsInteger(int n) const;
  double AlsFloat(int n) const;
  // A single-precision field: a number too large for it is reported as an
  // input error with its block and line, and reads as 0.
  float AlsSingle(int n) const;
  // An x or y coordinate: a number that the ten columns of the grid result
  // file cannot print with its two decimals (below -999999.99 or above
  // 9999999.99 m) is reported in the same way.
  double AlsCoordinaat(int n) const;
  // An identifier that a result file prints in the columns given; a wider
  // one is reported in the same way.
  int AlsIdentificatie(int n, std::size_t kolommen) const;
  void MeldTeGroot(int n) const;
  // The grid reaches past the columns of the grid result file, with its
  // block and line.
  void MeldBuitenKolommen(const Traster& rst) const;
  bool Vlag(int n) const;

  // Block readers.
  std::string LeesBebouwing();
  std::string LeesSchermen();
  std::string LeesBodemlijnen();
  std::string LeesDiffractoren();
  std::string LeesBodemabsorptie();
  std::string LeesWaarneempunten();
  std::string LeesRasters();
  std::string LeesOptrektoeslagen();
  std::string LeesWegvakken();
  std::string LeesBaanvakken();
  std::string LeesBaanvakkenEmissie();
  std::string LeesSpoorbruggen();
  std::string LeesReflecties();
  std::string LeesEmissies();
  std::string LeesWegdekcorrecties();
  std::string LeesRailspectra();
  std::string LeesStuurvariabelen();

  // Records of the blocks.
  void BebouwingRecord();
  void SchermRecord();
  void SchermAdiffRecord();
  void BodemlijnRecord();
  void DiffractorRecord();
  void BodemabsorptieRecord();
  void WaarneempuntRecord();
  void WaarneempuntHoogten();
  void RasterRecord();
  void RasterOorsprong();
  void OptrektoeslagRecord();
  void WegvakRecord();
  void WegvakIntensiteitRecord();
  void BaanvakRecord();
  void VulBaanvak(Trijlijn& rln, int brontiepe);
  void BaanvakBelastingRecord();
  void BaanvakEmissieRecord();
  void BaanvakEmissieBandenRecord();
  void SpoorbrugRecord();
  void SpoorbrugToeslagRecord();
  void ReflectieRecord();
  void EmissieRecord();
  void WegdekcorrectieRecord();
  void RailspectrumRecord();
  void StuurvariabelenRecord();
  void UitvoeroptiesRecord();

  // Checks at the end of reading.
  void ControleerDebug();
  void ControleerWegdektypen();
};
