/*
 * Makes the tutorial types usable from data: the entity, the menu steps, the graph actions and the
 * menu components. The abstract TutorialAction and InstantTutorialAction are left out, since they
 * cannot be created themselves, and TutorialManager is made by its own Instance on first use.
 */
#include "engine/assets/data/DataFiles.h"
#include "engine/assets/data/DataReader.h"
#include "engine/fsm/ActionForms.h"
#include "engine/reflect/TypeBuilder.h"
#include "ui/tutorial/MenuOptTutoAction.h"
#include "ui/tutorial/TutorialEntity.h"
#include "ui/tutorial/TutorialGraphActions.h"
#include "ui/tutorial/TutorialSteps.h"
#include "ui/tutorial/menus/TuFsmEntity.h"
#include "ui/tutorial/menus/TutorialButtons.h"
#include "ui/tutorial/menus/TutorialCanvas.h"
#include "ui/tutorial/menus/TutorialMenuManager.h"
#include "ui/tutorial/menus/TutorialMenus.h"

namespace VellPackage {

void RegisterTutorial() {
  // A name of kind "tutorial" is valid when its template file exists, under the same
  // "Tutorial/NAME" that TutorialEntity::StartTutorial looks up.
  DataReader::AddNameKind("tutorial",
                          [](const std::string& name) { return DataFiles::Exists("Tutorial/" + name + ".yaml"); });
  ActionForms::Add("tutorial", "PMCheckAndStartTuto", "tutorialName");
  // `step: NAME` becomes a PMTuMenu with the name in objNames; actionType keeps its default, Open,
  // so the menu lasts as long as the state.
  ActionForms::Add("step", "PMTuMenu", "objNames");
  ActionForms::Add("endTutorial", "PMTuEnd", "linkedTutorial");
  Register<TutorialEntity>();
  Register<MenuOptTutoAction>();
  Register<TuaAttachTransform>();
  Register<TuaReturnTransform>();
  Register<TuaClickNamedBtn>();
  Register<TuaDelay>();
  Register<TuaDestroyUI>();
  Register<TuaFsmEvent>();
  Register<TuaObjectActive>();
  Register<TuaSetInstantFlag>();
  Register<TuaSetInstantStringFlag>();
  Register<TuaTabSelect>();
  Register<TuaRichTextMessage>();
  Register<TuaUIFollow>();
  Register<PMCheckAndStartTuto>();
  Register<PMTuAction>();
  Register<PMTuEnd>();
  Register<PMTuEvent>();
  Register<PMTuFlag>();
  Register<PMTuFsmEvent>();
  Register<PMTuMenu>();
  Register<TutorialMenuPanel>();
  Register<TutorialOwnMenus>();
  Register<TutorialMenu>();
  Register<MenuTuto>();
  Register<MenuTutoPage>();
  Register<TuFsmEntity>();
  Register<OnButtonTuto>();
  Register<OnButtonTuFsmEvent>();
  Register<TutorialCanvasSetup>();
  Register<TuRectPosMatch>();
  Register<TuSpotFit>();
}

}  // namespace VellPackage
