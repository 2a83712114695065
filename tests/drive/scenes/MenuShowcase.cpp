/*
 * A test page that brings the game's list, modals, toasts and touch keyboard together. The
 * Describe functions name the fields and methods to the type system, through which a scene can
 * fill the handles and link its buttons. Opening then fills the list and follows the pages of the
 * snap, and each button method opens a modal or the keyboard, whose outcome shows as a toast or as
 * a new club name. RegisterMenuShowcase has to run before a scene that uses these types is loaded.
 */
#include "tests/drive/scenes/MenuShowcase.h"

#include "engine/paint/Sprite.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/text/Label.h"
#include "ui/lists/ScrollSnap.h"
#include "ui/lists/UIElementList.h"
#include "ui/modal/MenuModal.h"
#include "ui/toast/ToasterMessage.h"
#include "ui/touch/VellTouchKeyboard.h"

namespace drive {
namespace {

using namespace VellPackage;

void Toast(const std::string& text) { ToasterMessage::Instance->PopMessage(text); }

}  // namespace

// The type of one slot in the list. It carries its caption as a handle, so that filling a slot
// needs no search by name.
class ShowcaseCard : public Component {
 public:
  static void Describe(TypeBuilder<ShowcaseCard>& type) {
    type.Base<Component>();
    type.Field<&ShowcaseCard::caption>();
  }

  Handle<Label> caption;
};

// A page that uses a little of everything: a pooled list that snaps, modals, toasts and text entry.
class MenuShowcase : public MenuWithTween<MenuShowcase> {
 public:
  static void Describe(TypeBuilder<MenuShowcase>& type) {
    using T = MenuShowcase;
    type.Base<MenuWithTween>();
    // Nothing in this class assigns these fields, so one that is left out here would stay empty
    // when Opening uses it.
    type.Fields<&T::list, &T::card, &T::snap, &T::subtitle, &T::clubName, &T::medal>();
    type.Methods<&T::OnScroll, &T::OnButtonAsk, &T::OnButtonMedal, &T::OnButtonNotice, &T::OnButtonRename>();
  }

  void Opening() override {
    MenuWithTween::Opening();
    // The one card serves as the pattern for 40 entries, captioned `Player 1` to `Player 40`. The
    // callback sets the whole caption, as a pooled slot may still show an earlier entry.
    list.UpdateList(card, 40, [](int i, Handle<ShowcaseCard> slot) { slot->caption->SetText(Numbered("Player", i)); });
    snap->OnPageChange.AddListener(this, &MenuShowcase::ShowPage);
  }

 private:
  // Indices start at 0 and captions at 1: page 2 reads `Card 3`.
  static std::string Numbered(const std::string& word, int index) { return word + " " + std::to_string(index + 1); }

  static void Ask(const std::string& what) {
    OpenModal("modal", {.title = what + "?",
                        .message = "It costs <sprite=\"points\" name=coins> 1,200 and takes a day.",
                        .yesCaption = "Yes",
                        .noCaption = "No",
                        .yesCallback = [what] { Toast(what + ": yes"); },
                        .noCallback = [what] { Toast(what + ": no"); }});
  }

  void ShowPage(int page) { subtitle->SetText(Numbered("Card", page)); }
  void OnScroll() { list.HideOffScreenUI(); }
  // Asks twice in a row, so the second modal is requested while the first still waits for its
  // answer.
  void OnButtonAsk() {
    Ask("Mow the field");
    Ask("Paint the fence");
  }
  void OnButtonMedal() {
    OpenModal("modalIcon", {.contents = medal, .title = "Well played", .message = "A medal!", .yesCaption = "OK"});
  }
  void OnButtonNotice() {
    OpenModal("modalSimple", {.title = "Rain", .message = "Practice is off today.", .yesCaption = "OK"});
  }
  void OnButtonRename() {
    // An entry that was broken off comes with `done` false and leaves the club's name alone.
    const auto show = [this](bool done, const std::string& text) {
      if (done) clubName->SetText(text);
    };
    // The answer comes later and writes to this page, so the callback is bound to the page as its
    // owner.
    VellTouchKeyboard::Open(Owned(this, show), "", 12);
  }

  UIElementList list;
  Handle<ShowcaseCard> card;
  Handle<ScrollSnap> snap;
  Handle<Label> subtitle, clubName;
  // Not owned by the page, and null until the scene's data sets it.
  const Sprite* medal = nullptr;
};

void RegisterMenuShowcase() {
  Register<ShowcaseCard>();
  Register<MenuShowcase>();
}

}  // namespace drive
