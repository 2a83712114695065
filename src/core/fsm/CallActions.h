#pragma once

#include "core/Prelude.h"
#include "engine/fsm/FsmAction.h"

// The actions through which graphs reach the game's code. A method must be named in its class's Describe; one that has
// to decide something answers with FsmEntity::SendEvent.
namespace VellPackage {

// Calls a method that is found by its name and the kinds of its arguments. One that is not found is skipped.
class CallAction : public FsmAction {
 public:
  static void Describe(TypeBuilder<CallAction>& type);
  // The long form of `call: Class.Method(arguments)`.
  static Data ExpandShortForm(const Data& call);

  FsmValue methodName;
  std::vector<FsmValue> parameters;
  bool actInExitState = false;
  FsmValue storeResult;
  bool everyFrame = false;

 protected:
  struct Receiver {
    const TypeInfo* type = nullptr;  // Null: there is nothing to call.
    Handle<Object> object = nullptr;
  };

  virtual Receiver FindReceiver() = 0;
  // For the data check: what is wrong with the call, as far as it is written in constants.
  virtual std::string ErrorCheck() const = 0;
  std::string CheckAgainst(const TypeInfo& type) const;

 private:
  void OnEnter() override;
  void OnUpdate() override { Call(); }
  void OnExit() override;
  bool HoldsBackNext() const override { return false; }

  void Call();
  bool LookUp(const TypeInfo& type);
  std::string CheckSignature(const MethodInfo& method) const;
  void Check();

  const TypeInfo* cachedType = nullptr;
  std::string cachedMethodName;
  const MethodInfo* cachedMethodInfo = nullptr;
  // The kinds that the method found takes; arguments of other kinds look it up again.
  const std::vector<VariantKind>* cachedParameterInfo = nullptr;
  std::vector<Variant> parametersArray;

 protected:
  // Why the last look-up failed; empty after one that succeeded.
  std::string errorString;
};

class PMCallStaticMethod : public CallAction {
 public:
  static void Describe(TypeBuilder<PMCallStaticMethod>& type);

  FsmValue className;  // With its namespaces: "VellPackage.PauseGame".

 private:
  Receiver FindReceiver() override;
  std::string ErrorCheck() const override;

  std::string cachedClassName;
  const TypeInfo* cachedClass = nullptr;
};

class PMCallMethod : public CallAction {
 public:
  static void Describe(TypeBuilder<PMCallMethod>& type);

  // A variable that holds a component, or the name of a class. That means the one on the machine's node, above it or
  // below it, or else the first in the loaded scenes.
  FsmValue behaviour;

 private:
  Receiver FindReceiver() override;
  std::string ErrorCheck() const override;

  Handle<Object> cachedBehaviour;
};

}  // namespace VellPackage
