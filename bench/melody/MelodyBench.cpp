// How long the window thread is busy preparing a melody and loading the melody base.

#include <benchmark/benchmark.h>

#include <memory>

#include "melody/MelodyBaseLoader.h"
#include "melody/MelodyItems.h"
#include "melody/MelodyPanel.h"
#include "melody/MelodyPlayer.h"
#include "platform/test/TestPlatform.h"
#include "tests/melody/BadBases.h"

namespace zelmo {
namespace {

// Cycles through four fixed fields, so 10000 notes give 2500 of each, 82500 characters in all, and
// the text ends with a comma.
std::string melodyOfNotes(int notes) {
  static const char* const kFields[] = {"C,200,", "Dp_1,150,", "REST,400,", "A_-1,120,"};
  std::string text;
  for (int i = 0; i < notes; ++i) text += kFields[i % 4];
  return text;
}

void PrepareTenThousandNotes(benchmark::State& state) {
  testing::TestToneDevice tones;
  MelodyPlayer player(tones);
  player.addMelody(melodyOfNotes(10000));
  // The melody is added once, outside the timed loop; each pass prepares the same stored text
  // again.
  for (auto _ : state) player.prepare(0);
}
BENCHMARK(PrepareTenThousandNotes)->Unit(benchmark::kMicrosecond);

// The whole start-up road of the base: read, split, names into the list, notes into the
// player's store, then the default melody prepared.
void loadBase(benchmark::State& state, const std::string& base) {
  // Every pass builds its own platform, list, loader and player with the timer paused, so no names
  // or melodies pile up from one pass to the next.
  for (auto _ : state) {
    state.PauseTiming();
    auto platform = std::make_unique<testing::TestPlatform>();
    platform->memoryFiles.files["Speaker.txt"] = base;
    auto window = platform->windows.createMainWindow();
    auto panel = std::make_unique<MelodyPanel>(platform->windows, *window);
    auto loader = std::make_unique<MelodyBaseLoader>(platform->memoryFiles, platform->desktop);
    auto player = std::make_unique<MelodyPlayer>(platform->tones);
    // Connected before load(), which delivers the melodies through this signal; the captures are
    // references, so panel and player must outlive the loading.
    loader->melodyFound.connect([&](const MelodyLine& melody) {
      panel->addName(melody.name);
      player->addMelody(melody.notes);
    });
    state.ResumeTiming();

    loader->load();
    // Index 0 exists only once load() has handed over a melody, hence the order.
    player->prepare(0);

    state.PauseTiming();
    benchmark::DoNotOptimize(panel->count());
    // Torn down untimed, users first: the platform goes last because the others were built on its
    // parts.
    player.reset();
    loader.reset();
    panel.reset();
    window.reset();
    platform.reset();
    state.ResumeTiming();
  }
  // Bytes of all passes together, from which the library reports throughput.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(base.size()));
}

void LoadFiftyMegabytes(benchmark::State& state) {
  loadBase(state, badbases::fiftyMegabytes().text);
}
// Fixes the count at five passes instead of letting the library choose it.
BENCHMARK(LoadFiftyMegabytes)->Unit(benchmark::kMillisecond)->Iterations(5);

void LoadBinary(benchmark::State& state) {
  loadBase(state, badbases::binary());
}
BENCHMARK(LoadBinary)->Unit(benchmark::kMillisecond);

void LoadMillionCommas(benchmark::State& state) {
  loadBase(state, badbases::millionCommas());
}
BENCHMARK(LoadMillionCommas)->Unit(benchmark::kMillisecond);

void LoadHundredThousandCharacterName(benchmark::State& state) {
  loadBase(state, badbases::longName());
}
BENCHMARK(LoadHundredThousandCharacterName)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zelmo
