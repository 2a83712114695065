/*
 * Makes the flow's components and actions known by name to the data files, together with the
 * actions' short forms and two kinds of checked names. Types and fields are given as strings in
 * the short forms, so renaming a class or field means changing it here too.
 */
#include "core/fsm/AppQuitSave.h"
#include "core/fsm/CallActions.h"
#include "core/fsm/FlowActions.h"
#include "core/fsm/FsmEntity.h"
#include "core/fsm/JumpTo0Scene.h"
#include "engine/assets/data/DataFiles.h"
#include "engine/assets/data/DataReader.h"
#include "engine/fsm/ActionForms.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/templates/Scenes.h"

namespace VellPackage {

void RegisterFlow() {
  Register<FsmEntity>();
  Register<AppQuitSave>();
  Register<JumpTo0Scene>();
  Register<PMPushFSM>();
  Register<PMPopFSM>();
  Register<PMWaitSceneComp>();
  Register<PMWaitSceneLoading>();
  Register<PMLog>();
  Register<PMCallStaticMethod>();
  Register<PMCallMethod>();

  // The value goes into the one field named here: `push: Menu` stands for a PMPushFSM whose
  // fsmName is "Menu".
  ActionForms::Add("push", "PMPushFSM", "fsmName");
  ActionForms::Add("pop", "PMPopFSM", "eventName");
  ActionForms::Add("initScene", "PMWaitSceneComp", "initSceneCompName");
  ActionForms::Add("waitScene", "PMWaitSceneLoading", "sceneName");
  ActionForms::Add("call", CallAction::ExpandShortForm);

  DataReader::AddNameKind("scene", Scenes::Exists);
  // Serves the "machine" mark on PMPushFSM::fsmName; the folder matches the one in PushFsmEntity.
  DataReader::AddNameKind("machine",
                          [](const std::string& name) { return DataFiles::Exists("Fsm/" + name + ".yaml"); });
}

}  // namespace VellPackage
