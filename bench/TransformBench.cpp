// What reading a world pose costs: the world position of a node five parents deep, read through
// Transform, against composing it from the whole parent chain on every read (the plain way, written
// out here as the reference). Read when nothing moved, and read right after the root moved (every
// cache along the chain invalid). Both run in this program on the same objects; the ratios are
// printed at the end.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "bench/RatioReporter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Matrix4x4.h"

namespace {

constexpr int kDepth = 5;  // parents above the node that is read

// The plain way: every read multiplies the local matrices from the root down.
Engine::Matrix4x4 ChainMatrix(const Engine::Transform& t) {
  const Engine::Matrix4x4 local =
      Engine::Matrix4x4::TRS(t.localPosition(), t.localRotation(), t.localScale());
  if (const Engine::Transform* p = t.parent()) return ChainMatrix(*p) * local;
  return local;
}

Engine::Vector3 ChainPosition(const Engine::Transform& t) {
  if (const Engine::Transform* p = t.parent()) {
    return ChainMatrix(*p).MultiplyPoint3x4(t.localPosition());
  }
  return t.localPosition();
}

struct Chain {
  Engine::World world;
  Engine::Transform* root = nullptr;
  Engine::Transform* leaf = nullptr;
  Chain() {
    Engine::GameObject* parent = nullptr;
    for (int i = 0; i <= kDepth; ++i) {
      Engine::GameObject& node = world.CreateGameObject("node", parent);
      const float f = static_cast<float>(i + 1);
      node.transform().SetLocalPosition({f, 0.5f * f, -0.25f * f});
      node.transform().SetLocalEulerAngles({10.0f * f, 20.0f * f, 5.0f * f});
      node.transform().SetLocalScale({1.1f, 0.9f, 1.0f});
      if (i == 0) root = &node.transform();
      parent = &node;
    }
    leaf = &parent->transform();
    const Engine::Vector3 a = leaf->position();
    const Engine::Vector3 b = ChainPosition(*leaf);
    if (a != b) {
      std::fprintf(stderr, "cached and composed world positions disagree\n");
      std::abort();
    }
  }
};

void BM_ChainPositionDepth5(benchmark::State& state) {
  Chain chain;
  for (auto _ : state) benchmark::DoNotOptimize(ChainPosition(*chain.leaf));
}

void BM_TransformPositionDepth5(benchmark::State& state) {
  Chain chain;
  for (auto _ : state) benchmark::DoNotOptimize(chain.leaf->position());
}

// The root moves before every read: the reference pays the same, the cache recomputes the chain.
void BM_ChainPositionDepth5RootMoved(benchmark::State& state) {
  Chain chain;
  float x = 0.0f;
  for (auto _ : state) {
    chain.root->SetLocalPosition({x += 0.001f, 0.0f, 0.0f});
    benchmark::DoNotOptimize(ChainPosition(*chain.leaf));
  }
}

void BM_TransformPositionDepth5RootMoved(benchmark::State& state) {
  Chain chain;
  float x = 0.0f;
  for (auto _ : state) {
    chain.root->SetLocalPosition({x += 0.001f, 0.0f, 0.0f});
    benchmark::DoNotOptimize(chain.leaf->position());
  }
}

BENCHMARK(BM_ChainPositionDepth5);
BENCHMARK(BM_TransformPositionDepth5);
BENCHMARK(BM_ChainPositionDepth5RootMoved);
BENCHMARK(BM_TransformPositionDepth5RootMoved);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  Bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const double chain = reporter.Time("BM_ChainPositionDepth5");
  const double cached = reporter.Time("BM_TransformPositionDepth5");
  const double chainMoved = reporter.Time("BM_ChainPositionDepth5RootMoved");
  const double cachedMoved = reporter.Time("BM_TransformPositionDepth5RootMoved");
  if (chain > 0 && cached > 0 && chainMoved > 0 && cachedMoved > 0) {
    std::printf(
        "world position, depth %d: composed / Transform = %.1fx unchanged, %.2fx after the "
        "root moved\n",
        kDepth, chain / cached, chainMoved / cachedMoved);
  }
  benchmark::Shutdown();
  return 0;
}
