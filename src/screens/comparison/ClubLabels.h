#pragma once

#include "core/Prelude.h"
#include "engine/base/Handle.h"

namespace engine {
class Image;
class Label;
class Node;
class Sprite;
}  // namespace engine

// How the match and season screens name and mark a club, given its id. A widget that a template lacks is skipped.
namespace VellPackage::Tycoon::Adoptor::SoftBall {

bool IsMyClub(const std::string& id);
std::string ClubShortName(const std::string& id);
std::string ClubFullName(const std::string& id);

void ShowClubLogo(Handle<Image> image, const std::string& id);
void ShowClub(const std::string& id, Handle<Image> logo, Handle<Label> shortName, Handle<Label> fullName);
void WriteIfPresent(Handle<Label> label, const std::string& text);
void ShowIfPresent(Handle<Node> node, bool shown);

// Scales a bar along x to own / (own + other).
void ShowShare(Handle<Node> bar, float own, float other);

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
