#include "platform/consolevenster.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <stdexcept>
#include <utility>

namespace platform {

namespace {

// Written by the signal handler, so plain atomics only.
std::atomic<int> ontvangenSignalen{0};
std::atomic<int> signaalpijp{-1};

extern "C" void BijSignaal(int signaal) {
  if (ontvangenSignalen.fetch_add(1) >= 1) {
    // The second request: the user does not want to wait for the workers.
    std::signal(signaal, SIG_DFL);
    std::raise(signaal);
    return;
  }
  const int pijp = signaalpijp.load();
  if (pijp >= 0) {
    const char teken = 's';
    [[maybe_unused]] const ssize_t n = ::write(pijp, &teken, 1);
  }
}

void ZetNietBlokkerend(int fd) { ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK); }

// A standard stream that the caller left closed would be taken by the next
// descriptor opened: the wake-up pipe would pass for the dialog's input and
// wait for ever, or a result file would receive the console text. The null
// device stands in for it: an input at its end, outputs that swallow all.
void OpenGeslotenStandaardstromen() {
  for (int fd = 0; fd <= 2; ++fd) {
    if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    const int nul = ::open("/dev/null", O_RDWR);
    if (nul >= 0 && nul != fd) ::close(nul);
  }
}

}  // namespace

ConsoleLabel::ConsoleLabel(ConsoleVenster& venster, std::string caption)
    : venster_(venster), caption_(std::move(caption)) {}

void ConsoleLabel::ZetCaption(const std::string& caption) {
  if (caption == caption_) return;
  caption_ = caption;
  if (!caption_.empty()) venster_.SchrijfUit(caption_ + "\n");
}

ConsoleVenster::ConsoleVenster(int invoer, std::FILE* uit, std::FILE* fout)
    : invoer_(invoer), uit_(uit), fout_(fout) {
  OpenGeslotenStandaardstromen();
  if (::pipe2(wek_, O_CLOEXEC) != 0) throw std::runtime_error("geen wekpijp voor het venster");
  ZetNietBlokkerend(wek_[0]);
  ZetNietBlokkerend(wek_[1]);
}

ConsoleVenster::~ConsoleVenster() {
  int verwacht = wek_[1];
  signaalpijp.compare_exchange_strong(verwacht, -1);
  ::close(wek_[0]);
  ::close(wek_[1]);
}

void ConsoleVenster::SchrijfUit(const std::string& tekst) {
  std::fwrite(tekst.data(), 1, tekst.size(), uit_);
  std::fflush(uit_);
}

void ConsoleVenster::ToonBericht(const std::string& tekst) { SchrijfUit(tekst + "\n"); }

void ConsoleVenster::ToonFout(const std::string& tekst) {
  std::fwrite(tekst.data(), 1, tekst.size(), fout_);
  std::fputc('\n', fout_);
  std::fflush(fout_);
}

void ConsoleVenster::VoegTimerToe(ConsoleTimer* timer) {
  timers_.push_back({timer, Klok::now() + timer->Interval});
}

void ConsoleVenster::Post(std::function<void()> handler) {
  {
    std::lock_guard slot(rij_slot_);
    rij_.push_back(std::move(handler));
  }
  Wek();
}

void ConsoleVenster::Wek() {
  const char teken = 'w';
  // A full pipe already wakes the loop.
  [[maybe_unused]] const ssize_t n = ::write(wek_[1], &teken, 1);
}

void ConsoleVenster::LeegWekpijp() {
  char buffer[64];
  while (::read(wek_[0], buffer, sizeof buffer) > 0) {
  }
}

void ConsoleVenster::VangSignalen() {
  signaalpijp.store(wek_[1]);
  struct sigaction actie {};
  actie.sa_handler = BijSignaal;
  sigemptyset(&actie.sa_mask);
  actie.sa_flags = SA_RESTART;
  ::sigaction(SIGINT, &actie, nullptr);
  ::sigaction(SIGTERM, &actie, nullptr);
  // The console only shows the window: when its reader has gone, the text is
  // lost but the run goes on to its end.
  ::signal(SIGPIPE, SIG_IGN);
}

bool ConsoleVenster::SignaalOntvangen() {
  // Only the first signal is a request; a second ends the process itself.
  if (signaalVerwerkt_ || ontvangenSignalen.load() == 0 || signaalpijp.load() != wek_[1]) return false;
  signaalVerwerkt_ = true;
  return true;
}

void ConsoleVenster::Sluit() {
  if (gesloten_) return;
  bool mag = true;
  Veilig([&] { mag = !OnCloseQuery || OnCloseQuery(); });
  if (mag) gesloten_ = true;
}

void ConsoleVenster::Veilig(const std::function<void()>& handler) {
  if (!handler) return;
  try {
    handler();
  } catch (const std::exception& fout) {
    ToonFout(fout.what());
  }
}

bool ConsoleVenster::VerwerkRij() {
  std::deque<std::function<void()>> te_doen;
  {
    std::lock_guard slot(rij_slot_);
    te_doen.swap(rij_);
  }
  for (auto& handler : te_doen) {
    if (gesloten_) break;
    Veilig(handler);
  }
  return !te_doen.empty();
}

std::chrono::milliseconds ConsoleVenster::VerwerkTimers() {
  auto kortste = std::chrono::milliseconds(-1);
  for (auto& stand : timers_) {
    if (gesloten_) break;
    auto nu = Klok::now();
    if (nu >= stand.volgende) {
      stand.volgende = nu + stand.timer->Interval;
      if (stand.timer->Enabled) Veilig(stand.timer->OnTimer);
      nu = Klok::now();
    }
    const auto rest = std::chrono::duration_cast<std::chrono::milliseconds>(stand.volgende - nu);
    const auto wacht = std::max(rest, std::chrono::milliseconds(0));
    if (kortste.count() < 0 || wacht < kortste) kortste = wacht;
  }
  return kortste;
}

void ConsoleVenster::Draai() {
  Veilig(OnShow);
  Veilig(OnActivate);
  while (!gesloten_) {
    if (VerwerkRij()) continue;
    if (SignaalOntvangen() || sluitverzoek_) {
      sluitverzoek_ = false;
      Sluit();
      continue;
    }
    const auto wacht = VerwerkTimers();
    if (gesloten_) break;
    {
      std::lock_guard slot(rij_slot_);
      if (!rij_.empty()) continue;
    }
    if (standaardknop_ != nullptr && standaardknop_->Enabled) {
      Veilig(standaardknop_->OnClick);
      continue;
    }
    pollfd wacht_op{wek_[0], POLLIN, 0};
    ::poll(&wacht_op, 1, static_cast<int>(wacht.count()));
    LeegWekpijp();
  }
}

bool ConsoleVenster::KiesBestand(const std::string& titel, std::string& naam) {
  SchrijfUit(titel + ": ");
  std::string regel;
  const bool gelezen = LeesRegel(regel);
  if (!gelezen) {
    SchrijfUit("\n");
    // The end of the input is the user closing the window.
    sluitverzoek_ = true;
  }
  // As with any dialog, the window is activated again when it closes.
  Veilig(OnActivate);
  if (!gelezen || regel.empty()) return false;
  naam = regel;
  return true;
}

bool ConsoleVenster::LeesRegel(std::string& regel) {
  for (;;) {
    // A last line without LF still counts once the input has ended.
    const auto einde = invoerbuffer_.find('\n');
    if (einde != std::string::npos || (invoerOp_ && !invoerbuffer_.empty())) {
      regel = invoerbuffer_.substr(0, einde);
      invoerbuffer_.erase(0, einde == std::string::npos ? einde : einde + 1);
      if (!regel.empty() && regel.back() == '\r') regel.pop_back();
      return true;
    }
    if (invoerOp_) return false;
    pollfd wacht_op[2] = {{invoer_, POLLIN, 0}, {wek_[0], POLLIN, 0}};
    if (::poll(wacht_op, 2, -1) < 0) continue;
    if (wacht_op[1].revents != 0) {
      LeegWekpijp();
      if (SignaalOntvangen()) return false;
    }
    if (wacht_op[0].revents == 0) continue;
    char buffer[4096];
    const ssize_t n = ::read(invoer_, buffer, sizeof buffer);
    if (n > 0) {
      invoerbuffer_.append(buffer, static_cast<std::size_t>(n));
    } else if (n == 0 || errno != EINTR) {
      invoerOp_ = true;
    }
  }
}

}  // namespace platform
