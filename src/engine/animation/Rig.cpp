/*
 * Gathers weighted clip samples in slots, one for each pair of node and channel, and writes the
 * result to the nodes. A pose takes AddLayer for each layer from the bottom up, then Apply, which
 * also resets the slots. Slots are kept by index because the vector grows with new clips.
 */
#include "engine/animation/Rig.h"

#include <utility>

#include "engine/animation/AnimationClip.h"
#include "engine/base/Fault.h"
#include "engine/scene/Node.h"

namespace engine {

Vec4 Rig::Slot::Unanimated() const { return channel->isRelative ? Vec4(channel->neutral) : rest; }

void Rig::AddLayer(std::span<const ClipSample> samples) {
  for (Slot& slot : slots_) slot.below = slot.value;
  for (const ClipSample& sample : samples) {
    if (sample.clip) Blend(sample);
  }
}

// Switching a node runs its hooks, which may release this rig; hence the index and the copy.
void Rig::Apply() {
  for (size_t i = 0; i < slots_.size(); ++i) {
    // The copy holds this pose's value and the last pose's flag. A property just dropped is thus
    // written once more, at rest.
    const Slot slot = slots_[i];
    slots_[i].wasAnimated = std::exchange(slots_[i].isAnimated, false);
    slots_[i].value = slot.Unanimated();
    if (slot.node && (slot.isAnimated || slot.wasAnimated)) slot.channel->write(*slot.node, slot.rest, slot.value);
  }
}

void Rig::Release() {
  Apply();
  // The lists by clip hold indices into the slots, so both must go together.
  slots_.clear();
  slotsByClip_.clear();
}

void Rig::Blend(const ClipSample& sample) {
  const std::vector<size_t>& slots = SlotsOf(*sample.clip);
  const float time = sample.clip->LocalTime(sample.seconds);
  for (size_t i = 0; i < slots.size(); ++i) {
    const AnimationClip::Track& track = sample.clip->tracks[i];
    const Vec4 keyed = track.keys.At(time);
    Slot& slot = slots_[slots[i]];
    slot.isAnimated = true;
    for (int n = 0; n < track.kind->componentCount; ++n) {
      const int component = track.kind->firstComponent + n;
      // Samples are measured from the layer below: at 10, keys 20 and 30 with weights 0.25 and
      // 0.75 add 2.5 and 15, giving their mix, 27.5.
      slot.value[component] += (keyed[n] - slot.below[component]) * sample.weight;
    }
  }
}

const std::vector<size_t>& Rig::SlotsOf(const AnimationClip& clip) {
  const auto [entry, isNew] = slotsByClip_.try_emplace(&clip);
  if (!isNew) return entry->second;
  for (const AnimationClip::Track& track : clip.tracks) {
    const Handle<Node> node = track.target.empty() ? root_ : root_->Find(track.target);
    // A missing node still gets a slot, which keeps the list in step with the tracks; Apply skips
    // it.
    if (!node) ReportMissing("animated node", track.target + " under " + root_->Name());
    entry->second.push_back(SlotOf(node, track.kind->channel));
  }
  return entry->second;
}

size_t Rig::SlotOf(Handle<Node> node, const Channel* channel) {
  for (size_t i = 0; i < slots_.size(); ++i) {
    if (slots_[i].node == node && slots_[i].channel == channel) return i;
  }
  Slot slot{node, channel, node ? channel->readRest(*node) : Vec4(0), {}, {}};
  slot.below = slot.value = slot.Unanimated();
  slots_.push_back(slot);
  return slots_.size() - 1;
}

}  // namespace engine
