/*
 * Throws coins out of a spot in the town and flies them to the coin counter of the top bar.
 * PopCoin starts each coin with a tween, and OnUpdate takes over once that ends, while
 * OnLateUpdate keeps the target in line with the counter. RewardGet pays the reward after a delay
 * of its own, whether or not coins have landed.
 */
#include "screens/hud/CoinCollectAnim.h"

#include "club/career/UserData.h"
#include "engine/base/numbers/Random.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/scene/templates/Templates.h"
#include "screens/hud/HudMenus.h"
#include "town/SharedControl.h"
#include "ui/menu/MenuManager.h"
#include "ui/transition/Markers.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

void CoinCollectAnim::Describe(TypeBuilder<CoinCollectAnim>& type) {
  using T = CoinCollectAnim;
  type.Base<UpdatableBehaviour>();
  type.Fields<&T::_coinAnchor, &T::_coinPrefab, &T::_dist, &T::_speed, &T::_spinSpeed, &T::_coinScale>();
}

void CoinCollectAnim::DoOnEnable() {
  FindCameras();
  _coins.clear();
  _speedList.clear();
}

// The counter's name is known only while the top bar shows.
void CoinCollectAnim::FindCameras() {
  constexpr const char* kCounter = "uCreditPoint";
  const Handle<MenuManager> menus = MenuManager::Instance;
  if (!_coinUI && menus && menus->HasNamedUI(kCounter)) _coinUI = menus->GetNamedUI(kCounter).ui;
  if (!_uiCam) _uiCam = MarkerUICamera::cam;
  if (!_mainCam) _mainCam = Camera::Main();
  if (_mainCam) _mainCamTrans = _mainCam->GetNode();
}

void CoinCollectAnim::PopCoin(Vec3 pos, int num) {
  constexpr float kScatter = 1.5f, kQuickestThrow = 0.2f, kSlowestThrow = 0.3f;
  for (int i = 0; i < num; ++i) {
    const Vec3 offset{Random::Range(-kScatter, kScatter), 1, Random::Range(-kScatter, kScatter)};
    const Handle<Node> coin = Instantiate(_coinPrefab, _coinAnchor);
    coin->SetWorldPosition(pos + Vec3(0, 2, 0));
    coin->SetWorldEuler(Vec3(0));
    // Reads the main camera's node, so FindCameras must have found a camera by now.
    KeepApparentSize(*coin);
    coin->SetActive(true);
    Tween::WorldMove(coin, pos + offset, Random::Range(kQuickestThrow, kSlowestThrow))
        .OnComplete(Owned(this, [this, coin] {
          // The coin joins only when the throw is over, so that the tween and Fly do not both move
          // it. The two lists grow and shrink together, as OnUpdate pairs them by index.
          _coins.push_back(coin);
          _speedList.push_back(_speed.PickRand());
        }));
  }
}

Routine CoinCollectAnim::RewardGet(int upFan, Cost reward) {
  constexpr float kDelay = 0.5f;
  co_await WaitSeconds(kDelay);
  Wallet::Instance->AddCredit(std::vector{reward});
  UserData::Instance->SetFan(UserData::Instance->Fan() + upFan);
  SharedControl::Instance->SetDataModifiedFlag(true);
}

void CoinCollectAnim::OnUpdate(float deltaTime, float, float, float) {
  // Runs backwards, so that erasing an entry does not shift those still to be visited.
  for (int i = static_cast<int>(_coins.size()) - 1; i >= 0; --i) {
    if (Fly(_coins[i], _speedList[i], deltaTime)) continue;
    _coins.erase(_coins.begin() + i);
    _speedList.erase(_speedList.begin() + i);
  }
}

bool CoinCollectAnim::Fly(Handle<Node> coin, float speed, float deltaTime) {
  constexpr float kLandingDistanceSquared = 3;
  if (!coin) return false;
  const Vec3 way = _collectPos - coin->WorldPosition();
  // Each step covers a share of the way left, so a coin might never arrive exactly; it lands
  // within about 1.73 units, the root of 3.
  if (glm::dot(way, way) < kLandingDistanceSquared) {
    coin->Destroy();
    if (MenuTop::Instance) MenuTop::Instance->ActiveCoinGetEffect();
    return false;
  }
  // At speed 5, a frame of 0.02 seconds covers 10% of the way left. The clamp stops a long frame
  // from overshooting.
  coin->SetWorldPosition(coin->WorldPosition() + way * Clamp01(speed * deltaTime));
  coin->SetLocalEuler(coin->LocalEuler() + Vec3(0, _spinSpeed * deltaTime, 0));
  KeepApparentSize(*coin);
  return true;
}

void CoinCollectAnim::OnLateUpdate(float, float, float, float) {
  FindCameras();
  if (!_coinUI || !_uiCam || !_mainCam) return;
  const Vec3 eye = _mainCamTrans->WorldPosition();
  // The counter belongs to the UI camera and the coins to the main one, so its position is carried
  // over by way of the screen.
  const Vec3 behindCounter = _mainCam->ScreenToWorld(_uiCam->WorldToScreen(_coinUI->WorldPosition()));
  _collectPos = eye + glm::normalize(behindCounter - eye) * _dist;
}

// The scale grows with the distance, which cancels the shrinking by perspective: with a _coinScale
// of 0.05, a coin 20 units away gets 1 and one 10 units away gets 0.5.
void CoinCollectAnim::KeepApparentSize(Node& coin) const {
  coin.SetLocalScale(Vec3(glm::distance(coin.WorldPosition(), _mainCamTrans->WorldPosition()) * _coinScale));
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
