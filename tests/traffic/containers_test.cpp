/*
 * Checks how three growable containers and a four-level table store, reuse and release their
 * items. The object containers separate the count in use from the objects they still own: setting
 * the count back keeps objects in place, and a later increment takes them into use again instead
 * of building new ones. Most tests fill a container, change it, then compare count, storage and
 * slot values. A shared counter of living objects shows what each step frees, and the fixture
 * requires it to be back at zero after a test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "traffic/model/core/un_c_mijnarray.h"
#include "traffic/model/core/un_c_mijnobjectarray.h"
#include "traffic/model/core/un_c_mijnobjectlist.h"
#include "traffic/model/core/un_tabel4.h"
#include "tests/bestand_hulp.h"

namespace {


// An object that counts the living instances, so that tests can see which
// operation frees what.
struct Obj {
  // One counter for all instances, raised by the constructor and lowered by the destructor. A
  // replaced object therefore leaves the total unchanged: one is built and one is freed.
  static inline int levend = 0;
  int w;
  explicit Obj(int waarde) : w(waarde) { ++levend; }
  ~Obj() { --levend; }
};

// The body's local containers are destroyed before TearDown runs, so a nonzero counter there means
// an object outlived its owner. SetUp starts again from zero, so that a leak in one test does not
// fail the next.
class Containers : public ::testing::Test {
 protected:
  void SetUp() override { Obj::levend = 0; }
  void TearDown() override { EXPECT_EQ(Obj::levend, 0); }
};

// Reads slots van up to but not including tot, whatever the count in use, so kept objects and
// empty slots show up too. An empty slot gives -1, which is why the objects compared through it
// carry no negative values.
template <class C>
std::vector<int> Waarden(const C& c, int van, int tot) {
  std::vector<int> w;
  for (int i = van; i < tot; ++i) w.push_back(c[i] ? c[i]->w : -1);
  return w;
}

using testhulp::Fouttekst;

// ---- TmijnObjectArray --------------------------------------------------

TEST_F(Containers, ObjectArrayGroeitMetGroeistapZodraEenVrijeSlotOverblijft) {
  // Storage grows when an addition would leave no free slot, to the count before that addition
  // plus the step. With step 10 the first item gives 0 + 10 = 10, the tenth 9 + 10 = 19 and the
  // nineteenth 18 + 10 = 28.
  struct Geval { int groei; int aantalNieuw; int lengte; };
  const Geval gevallen[] = {
      {100, 0, 0},     // no storage at creation
      {100, 1, 100},   // first item: 0 + 100
      {100, 99, 100},
      {100, 100, 199}, // growth at aantal 99: 99 + 100
      {100, 198, 199},
      {100, 199, 298}, // growth at aantal 198
      {10, 1, 10},
      {10, 9, 10},
      {10, 10, 19},
      {10, 19, 28},
      {1, 1, 1},
      {1, 5, 5},
      {0, 5, 5},       // a step below 1 still makes room for the item
      {-3, 2, 2},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE("groei " + std::to_string(g.groei) + ", Nieuw x" + std::to_string(g.aantalNieuw));
    TmijnObjectArray<Obj> a;
    EXPECT_EQ(a.groei(), 100);
    a.groei(g.groei);
    for (int i = 0; i < g.aantalNieuw; ++i) {
      // Nieuw returns the count after the addition, so the new item's index is one less.
      EXPECT_EQ(a.Nieuw(std::make_unique<Obj>(i)), i + 1);
    }
    EXPECT_EQ(a.aantal(), g.aantalNieuw);
    EXPECT_EQ(a.lengte(), g.lengte);
    for (int i = 0; i < g.aantalNieuw; ++i) ASSERT_EQ(a[i]->w, i);
  }
}

// Five items in use (values 0 to 4) and two objects kept behind them (50 and
// 60) from before a leeglijst.
void VulMetBewaard(TmijnObjectArray<Obj>& a) {
  // The first round puts 0, 10, up to 60 in slots 0 to 6. After leeglijst the second round
  // overwrites slots 0 to 4 only, which leaves 50 and 60 in slots 5 and 6 with a count of 5.
  for (int i = 0; i < 7; ++i) a.Nieuw(std::make_unique<Obj>(10 * i));
  a.leeglijst();
  for (int i = 0; i < 5; ++i) a.Nieuw(std::make_unique<Obj>(i));
}

TEST_F(Containers, ObjectArrayLeeglijstHoudtObjectenNieuwVervangtBewaardObject) {
  TmijnObjectArray<Obj> a;
  VulMetBewaard(a);
  EXPECT_EQ(Obj::levend, 7);  // the five replaced objects were freed
  EXPECT_EQ(Waarden(a, 0, 7), (std::vector<int>{0, 1, 2, 3, 4, 50, 60}));
  a.leeglijst();
  EXPECT_EQ(a.aantal(), 0);
  // Emptying resets only the count: the storage and all seven objects stay, and the next Nieuw
  // frees the object in slot 0 as it takes its place.
  EXPECT_EQ(a.lengte(), 100);
  EXPECT_EQ(Obj::levend, 7);
  EXPECT_EQ(Waarden(a, 0, 7), (std::vector<int>{0, 1, 2, 3, 4, 50, 60}));
  a.Nieuw(std::make_unique<Obj>(99));
  EXPECT_EQ(Obj::levend, 7);
  EXPECT_EQ(a[0]->w, 99);
}

TEST_F(Containers, ObjectArrayVerwijderSchuiftAlleenDeSlotsInGebruik) {
  // Removing index 2 frees object 2, moves 3 and 4 down one slot and leaves slot 4 empty. Slots 5
  // and 6 lie past the count and do not shift.
  struct Geval { int index; std::vector<int> slots; };
  const Geval gevallen[] = {
      {0, {1, 2, 3, 4, -1, 50, 60}},
      {2, {0, 1, 3, 4, -1, 50, 60}},
      {4, {0, 1, 2, 3, -1, 50, 60}},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE("Verwijder " + std::to_string(g.index));
    TmijnObjectArray<Obj> a;
    VulMetBewaard(a);
    // Raw pointers taken beforehand prove that the kept objects are the same instances in the same
    // slots, not merely equal values.
    Obj* bewaard5 = a[5];
    Obj* bewaard6 = a[6];
    a.Verwijder(g.index);
    EXPECT_EQ(a.aantal(), 4);
    EXPECT_EQ(Obj::levend, 6);
    EXPECT_EQ(Waarden(a, 0, 7), g.slots);
    EXPECT_EQ(a[5], bewaard5);
    EXPECT_EQ(a[6], bewaard6);
  }
}

// Each object is compared with the one kept before it; the slots end as
// after the same objects were removed one by one with Verwijder.
TEST_F(Containers, ObjectArrayVerwijderHerhaaldInEenGang) {
  // The test receives the last kept object first, then the candidate. With marge 2: 1 - 0 is below
  // 2, so 1 goes; 2 - 0 is not, so 2 stays and becomes the new reference; 3 goes and 4 stays.
  struct Geval { int marge; int weg; std::vector<int> slots; };
  const Geval gevallen[] = {
      {0, 0, {0, 1, 2, 3, 4, 50, 60}},
      {2, 2, {0, 2, 4, -1, -1, 50, 60}},  // 1 and 3 lie within 2 of the kept 0 and 2
      {10, 4, {0, -1, -1, -1, -1, 50, 60}},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE("marge " + std::to_string(g.marge));
    TmijnObjectArray<Obj> a;
    VulMetBewaard(a);
    const int weg = a.VerwijderHerhaald(
        [&](const Obj& vorige, const Obj& o) { return o.w - vorige.w < g.marge; });
    EXPECT_EQ(weg, g.weg);
    EXPECT_EQ(a.aantal(), 5 - g.weg);
    EXPECT_EQ(Obj::levend, 7 - g.weg);
    EXPECT_EQ(Waarden(a, 0, 7), g.slots);
  }
}

TEST_F(Containers, ObjectArrayVerwijderBuitenDeSlotsInGebruikIsEenFout) {
  TmijnObjectArray<Obj> a;
  VulMetBewaard(a);
  // Index 5 and 6 hold kept objects and are still refused, because the bound is the count in use
  // and not the storage. A refused call changes nothing.
  for (int index : {-1, 5, 6, 100}) {
    SCOPED_TRACE(index);
    EXPECT_EQ(Fouttekst([&] { a.Verwijder(index); }), "Mijnobjectarray, verkeerde index");
    EXPECT_EQ(a.aantal(), 5);
    EXPECT_EQ(Obj::levend, 7);
  }
}

TEST_F(Containers, ObjectArrayVerwijderNulVanDrie) {
  TmijnObjectArray<Obj> a;
  for (int i = 0; i < 3; ++i) a.Nieuw(std::make_unique<Obj>(i));
  a.Verwijder(0);
  EXPECT_EQ(a.aantal(), 2);
  EXPECT_EQ(Waarden(a, 0, 3), (std::vector<int>{1, 2, -1}));
  // Index 2 was valid before the removal; the bound follows the lowered count.
  EXPECT_EQ(Fouttekst([&] { a.Verwijder(2); }), "Mijnobjectarray, verkeerde index");
}

TEST_F(Containers, ObjectArrayEchtLegenGeeftAllesVrij) {
  TmijnObjectArray<Obj> a;
  VulMetBewaard(a);
  a.EchtLegen();
  EXPECT_EQ(a.aantal(), 0);
  EXPECT_EQ(a.lengte(), 0);
  EXPECT_EQ(Obj::levend, 0);
  // The array remains usable: with its storage gone, the first addition allocates a full step of
  // 100 again.
  EXPECT_EQ(a.Nieuw(std::make_unique<Obj>(1)), 1);
  EXPECT_EQ(a.lengte(), 100);
}

TEST_F(Containers, ObjectArrayDestructorGeeftOokBewaardeObjectenVrij) {
  TmijnObjectArray<Obj> a;
  VulMetBewaard(a);
  a.leeglijst();
  // TearDown checks that nothing outlives the array.
}

TEST_F(Containers, ObjectArrayIncAantalNeemtBewaardeObjectenWeerInGebruik) {
  TmijnObjectArray<Obj> a;
  VulMetBewaard(a);
  a.leeglijst();
  for (int i = 0; i < 7; ++i) {
    ASSERT_TRUE(a.incAantal()) << i;
    EXPECT_EQ(a.aantal(), i + 1);
  }
  // A refusal leaves the count as it was, so a caller can follow it with Nieuw to fill that same
  // slot.
  EXPECT_FALSE(a.incAantal());  // slot 7 is empty
  EXPECT_EQ(a.aantal(), 7);
  EXPECT_EQ(Waarden(a, 0, 7), (std::vector<int>{0, 1, 2, 3, 4, 50, 60}));
}

TEST_F(Containers, ObjectArrayIncAantalNeemtGeenLegeSlotInGebruik) {
  TmijnObjectArray<Obj> a;
  VulMetBewaard(a);
  // After Verwijder slot 4 is empty while objects are kept behind it.
  a.Verwijder(0);
  // The count is 4 and slot 4 is empty, so the call stops there. It does not skip ahead to the
  // objects in slots 5 and 6.
  EXPECT_FALSE(a.incAantal());
  EXPECT_EQ(a.aantal(), 4);
}

TEST_F(Containers, ObjectArrayExchangeVerwisseltSlots) {
  TmijnObjectArray<Obj> a;
  for (int i = 0; i < 3; ++i) a.Nieuw(std::make_unique<Obj>(i));
  a.Exchange(0, 2);
  EXPECT_EQ(Waarden(a, 0, 3), (std::vector<int>{2, 1, 0}));
}

// ---- TmijnArray ----------------------------------------------------------

TEST(MijnArray, GroeitNaarTweemaalAantal) {
  // This array starts with room for 100 and doubles the count, not the length, when one free slot
  // is left: at 99 items it goes to 2 * 99 = 198, at 197 items to 2 * 197 = 394.
  struct Geval { int aantalNieuw; int lengte; };
  const Geval gevallen[] = {
      {0, 100}, {1, 100}, {99, 100}, {100, 198}, {197, 198}, {198, 394},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.aantalNieuw);
    TmijnArray<int> a;
    for (int i = 0; i < g.aantalNieuw; ++i) a.Nieuw(3 * i);
    EXPECT_EQ(a.aantal(), g.aantalNieuw);
    EXPECT_EQ(a.lengte(), g.lengte);
    for (int i = 0; i < g.aantalNieuw; ++i) ASSERT_EQ(a[i], 3 * i);
  }
}

TEST(MijnArray, LegenHoudtDeOpslagEnVultOpnieuwVanafNul) {
  struct Rec { double x; int n; };
  TmijnArray<Rec> a;
  for (int i = 0; i < 150; ++i) a.Nieuw({0.5 * i, i});
  a.leeglijst();
  EXPECT_EQ(a.aantal(), 0);
  EXPECT_EQ(a.lengte(), 198);
  a.Nieuw({7.25, 7});
  a.Nieuw({8.5, 8});
  EXPECT_EQ(a.aantal(), 2);
  EXPECT_EQ(a[1].n, 8);
  EXPECT_EQ(a[1].x, 8.5);
  // Lowering the count to 1 makes slot 1 the next to be written, so the 9 replaces the 8.
  a.aantal(1);  // users also shorten the count directly
  a.Nieuw({9.0, 9});
  EXPECT_EQ(a[1].n, 9);
  EXPECT_EQ(a.lengte(), 198);
}

TEST(MijnArray, EigenItemToevoegenTerwijlDeOpslagGroeit) {
  TmijnArray<std::string> a;
  // Exactly 99 items are needed: the next addition is the one that grows the storage, while its
  // argument still refers to an element in the old block.
  for (int i = 0; i < 99; ++i) a.Nieuw("item " + std::to_string(i));
  a.Nieuw(a[0]);  // the growth step moves the storage under the argument
  EXPECT_EQ(a.lengte(), 198);
  EXPECT_EQ(a[99], "item 0");
}

TEST(MijnArray, ExchangeVerwisseltItems) {
  TmijnArray<int> a;
  for (int i : {4, 5, 6}) a.Nieuw(i);
  a.Exchange(0, 2);
  EXPECT_EQ(a[0], 6);
  EXPECT_EQ(a[1], 5);
  EXPECT_EQ(a[2], 4);
}

// ---- TmijnObjectlist -----------------------------------------------------

TEST_F(Containers, ObjectlistOorsprong) {
  struct Geval { int oorsprong; const char* fout; };
  const Geval gevallen[] = {
      {-1, "MijnObjectlist : Oorsprong < 0"},
      {0, ""},
      {1, ""},
      {2, "MijnObjectlist : Oorsprong > 1"},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.oorsprong);
    EXPECT_EQ(Fouttekst([&] { TmijnObjectlist<Obj> l(g.oorsprong); }), g.fout);
  }
  EXPECT_EQ(TmijnObjectlist<Obj>().oorsprong(), 0);
}

TEST_F(Containers, ObjectlistAantalTeltVanafDeOorsprong) {
  // With origin 1 the dummy takes index 0, so Nieuw returns 1, 2, 3 and Count is 4 while aantal is
  // 3. With origin 0 the two counts agree.
  struct Geval { int oorsprong; int aantalNieuw; std::vector<int> indices; int aantal; };
  const Geval gevallen[] = {
      {0, 3, {0, 1, 2}, 3},
      {1, 3, {1, 2, 3}, 3},
      {1, 0, {}, 0},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.oorsprong);
    TmijnObjectlist<Obj> l(g.oorsprong);
    if (g.oorsprong == 1) l.Leeglijst(std::make_unique<Obj>(-5));
    std::vector<int> indices;
    for (int i = 0; i < g.aantalNieuw; ++i) indices.push_back(l.Nieuw(std::make_unique<Obj>(i)));
    EXPECT_EQ(indices, g.indices);
    EXPECT_EQ(l.aantal(), g.aantal);
    EXPECT_EQ(l.Count(), g.aantalNieuw + g.oorsprong);
    l.aantal(1);
    EXPECT_EQ(l.aantal(), 1);
    // With one item in use, the increment succeeds only if a second object is present behind it.
    // In the row without additions the count is set to 1 although the list holds just the dummy.
    EXPECT_EQ(l.IncAantal(), g.aantalNieuw >= 2);
  }
}

TEST_F(Containers, ObjectlistLeeglijstMetDummy) {
  TmijnObjectlist<Obj> l(1);
  for (int i = 0; i < 4; ++i) l.Nieuw(std::make_unique<Obj>(i));
  auto dummy = std::make_unique<Obj>(-1);
  // The address is taken before the list receives ownership, to show later that index 0 holds this
  // very object.
  Obj* d = dummy.get();
  l.Leeglijst(std::move(dummy));
  EXPECT_EQ(Obj::levend, 1);  // the old objects are freed
  EXPECT_EQ(l.aantal(), 0);
  EXPECT_EQ(l.Count(), 1);
  EXPECT_EQ(l[0], d);
  EXPECT_FALSE(l.IncAantal());
}

TEST_F(Containers, ObjectlistLeeglijstMetDummyBijOorsprongNul) {
  TmijnObjectlist<Obj> l;
  for (int i = 0; i < 4; ++i) l.Nieuw(std::make_unique<Obj>(i));
  EXPECT_EQ(Fouttekst([&] { l.Leeglijst(std::make_unique<Obj>(-1)); }),
            "Leeglijst(T) is de verkeerde routine als je Oorsprong = 0");
  // The error still leaves the list emptied: its four objects are gone as well.
  EXPECT_EQ(l.Count(), 0);
  EXPECT_EQ(Obj::levend, 0);  // the dummy is not leaked either
}

TEST_F(Containers, ObjectlistHergebruiktObjectenNaAantalNul) {
  TmijnObjectlist<Obj> l(1);
  l.Leeglijst(std::make_unique<Obj>(-1));
  std::vector<Obj*> objecten;
  for (int i = 0; i < 5; ++i) {
    // The usual calling pattern: try to take a kept object into use, and build a new one only when
    // that fails. With origin 1 the count is also the index of the newest item.
    ASSERT_FALSE(l.IncAantal());
    l.Nieuw(std::make_unique<Obj>(i));
    objecten.push_back(l[l.aantal()]);
  }
  l.aantal(0);  // next sector
  for (int i = 0; i < 5; ++i) {
    ASSERT_TRUE(l.IncAantal()) << i;
    EXPECT_EQ(l[l.aantal()], objecten[i]);
  }
  EXPECT_FALSE(l.IncAantal());
  EXPECT_EQ(l.aantal(), 5);
  // Five reused objects plus the dummy: the second round built nothing.
  EXPECT_EQ(Obj::levend, 6);
}

TEST_F(Containers, ObjectlistLeeglijstZonderArgument) {
  TmijnObjectlist<Obj> l;
  for (int i = 0; i < 3; ++i) l.Nieuw(std::make_unique<Obj>(i));
  l.Leeglijst();
  EXPECT_EQ(l.Count(), 0);
  EXPECT_EQ(l.aantal(), 0);
  EXPECT_EQ(Obj::levend, 0);
}

TEST_F(Containers, ObjectlistVerwijder) {
  // The list closes the gap over its whole length, kept objects included, and leaves no empty
  // slot. The count drops only when every object was in use; with two in use, removing index 0
  // keeps the count at 2, so object 2 moves into use.
  struct Geval { int inGebruik; int index; std::vector<int> over; int aantal; };
  const Geval gevallen[] = {
      {5, 1, {0, 2, 3, 4}, 4},  // all in use: the count follows the list
      {2, 4, {0, 1, 2, 3}, 2},  // a kept object: the count stays
      {2, 0, {1, 2, 3, 4}, 2},
      {5, 4, {0, 1, 2, 3}, 4},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(std::to_string(g.inGebruik) + "/" + std::to_string(g.index));
    TmijnObjectlist<Obj> l;
    for (int i = 0; i < 5; ++i) l.Nieuw(std::make_unique<Obj>(i));
    l.aantal(g.inGebruik);
    l.Verwijder(g.index);
    EXPECT_EQ(Waarden(l, 0, l.Count()), g.over);
    EXPECT_EQ(l.aantal(), g.aantal);
    EXPECT_EQ(Obj::levend, 4);
  }
}

TEST_F(Containers, ObjectlistVerwijderBuitenDeLijst) {
  TmijnObjectlist<Obj> l;
  l.Nieuw(std::make_unique<Obj>(0));
  EXPECT_THROW(l.Verwijder(1), std::out_of_range);
  EXPECT_THROW(l.Verwijder(-1), std::out_of_range);
  EXPECT_EQ(l.Count(), 1);
}

}  // namespace

// Every index of a four-level table reaches an entry of its own, and a new
// size fills the table anew.
TEST(Tabel4, ElkeIndexEenEigenPlek) {
  TTabel4 t;
  // The arguments are the highest index of each level, not sizes: 2 gives three entries, hence the
  // inclusive loops.
  t.Maak(2, 3, 1, 4, -999);
  EXPECT_EQ(t.size(), 3U);
  float n = 0;
  for (std::size_t a = 0; a <= 2; ++a)
    for (std::size_t b = 0; b <= 3; ++b)
      for (std::size_t c = 0; c <= 1; ++c)
        for (std::size_t d = 0; d <= 4; ++d) t[a][b][c][d] = n++;
  // Writing finishes before reading starts, so if two indices shared an entry, the later of the
  // 120 values would overwrite the earlier and the comparison would fail.
  n = 0;
  const TTabel4& vast = t;
  for (std::size_t a = 0; a <= 2; ++a)
    for (std::size_t b = 0; b <= 3; ++b)
      for (std::size_t c = 0; c <= 1; ++c)
        for (std::size_t d = 0; d <= 4; ++d) EXPECT_EQ(vast[a][b][c][d], n++);
  t.Maak(0, 0, 0, 0, 7);
  // This entry held 0 from the numbering above, so reading 7 shows that Maak refilled it.
  EXPECT_EQ(t[0][0][0][0], 7.0F);
}
