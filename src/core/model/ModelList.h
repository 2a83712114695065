#pragma once

#include <algorithm>
#include <unordered_map>

#include "core/Prelude.h"
#include "engine/assets/Asset.h"

namespace VellPackage {

class ModelListBase : public Asset {
 public:
  static void Describe(TypeBuilder<ModelListBase>& type);
  // Assigns every row of the folder "Model", then runs Init once for each concrete row class.
  static void OnLoad();

  // Called on a throw-away row, possibly several times: it must work on the static table only and be idempotent.
  virtual void Init() = 0;
  virtual void Assign() = 0;

  std::string id;

 protected:
  static bool IsBefore(const ModelListBase* first, const ModelListBase* second);
  void ReportDuplicateId() const;
};

// A row of the table of T, which its subclasses share. Tables do not change once loaded.
template <class T>
class ModelList : public ModelListBase {
 public:
  // In id order.
  static inline std::vector<const T*> list;
  // Read it with at(), which throws for an unknown id, or use Find.
  static inline std::unordered_map<std::string, const T*> dict;

  // Null for an unknown id.
  static const T* Find(const std::string& rowId) {
    const auto row = dict.find(rowId);
    return row == dict.end() ? nullptr : row->second;
  }

  void Init() override { std::stable_sort(list.begin(), list.end(), IsBefore); }
  void Assign() override {
    const T* row = static_cast<T*>(this);
    if (dict.emplace(id, row).second) {
      list.push_back(row);
    } else {
      ReportDuplicateId();
    }
  }
};

}  // namespace VellPackage
