#pragma once

#include <span>

#include "club/match/GameType.h"
#include "club/roster/team/TeamVal.h"
#include "club/tables/GameCond.h"
#include "people/SharedControlAD.h"
#include "people/TycoonStateAD.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

class SponsorVal;
class Stage;
class Training;

// The rules of the softball game. The lower layers reach them through the virtual hooks, screens through the static
// methods, and the flow graphs by name. Each topic's bodies lie in the folder that owns the topic.
class SharedControlSB : public SharedControlAD {
 public:
  // Two places in League::leagueTeam.
  struct Pairing {
    int x = 0, y = 0;
    bool operator==(const Pairing&) const = default;
  };

  static void Describe(TypeBuilder<SharedControlSB>& type);

  static inline Ref<SharedControlSB> Instance;
  static inline bool isRVisit = false;         // A welcome is due.
  static inline bool openNewSeason = false;    // The notice of a promotion is due.
  static inline bool openRetrySeason = false;  // The notice of a repeated stage is due.
  static inline std::string tipName;           // The menu that OpenTip opens.
  static inline int myPanRank = 0;             // On the fans leaderboard.
  static inline bool isShowVedio = false;      // This match's reward advert was watched.
  static inline bool isPlayGame = false;       // From InitGame to BranchMatchEnd.

  // The lower layers' hooks.
  int GetTrainingHardType() override;
  int GetActRequireCond() override;
  bool mIsAvailableSlot(int slotNum) override;
  bool mIsLocked(const std::vector<UnlockCond>& cond) override;
  bool mIsLockedHouseDependent(const Ref<HouseVal>& houseVal, const std::vector<UnlockCond>& cond) override;
  std::string GetUnlockCondString(const std::vector<UnlockCond>& cond) override;
  std::string GetLeagueNum(int num) override;
  std::string GetEffectOptionMagnitudeStr(float magnutude, float multiplier) override;
  std::string GetEffectOptionMagnitudeGradeStr(int type) override;
  void SetDataModifiedFlag(bool flag) override;
  void SaveTycoonGame() override;
  bool IsSafeTick() override;
  int64_t GetJobPayBonus() override;
  bool IsLeavingJob(const Ref<Character>& worker) override;
  void UnlinkWorker(const Ref<Character>& worker) override;
  std::string GetConditionEmoticon(int condition) override;
  EffectOptionTable AdjustEffect(const Ref<Character>& cha, const EffectOptionTable& table,
                                 bool reqMinimumCond) override;
  EffectOptionTable RemoveEffect(const Ref<Character>& cha, const EffectOptionTable& table) override;
  int GetMyCharacterCount() override;
  Ref<Character> GetMyCharacterOf(int index) override;
  Ref<Character> GetCharacer(int uid) override;
  bool IsRetirementInDay(const Ref<Character>& cha, int day) override;
  bool IsEntryPlayer(const Ref<Character>& cha) override;
  void RemovePeopleFromField(const Ref<People>& people) override;
  int GetRetirementPeopleFromTeam() override;
  int GetCondition(const Ref<Character>& cha) override;
  void ConsumeCondition(const Ref<Character>& cha, int cond) override;
  int RemainPlayerForRecruit() override;
  int GetBuildLimitCount(const std::string& houseID) override;

  // Hiring and leaving. The caller charges for a hire and checks that there is room.
  static void HireNewPlayer(Ref<Player> player);
  static void FiringPlayer(Ref<Player> player);
  static void RetirementPlayer(Ref<Player> player);
  // Retires TycoonStateSB::retirementPlayer.
  static void RetirementPlayer();
  // The first player whose career is over, if any.
  Ref<Player> FindForcedRetirementPlayer() const;
  PlayerList MakeFAPlayer() const;
  PlayerList MakeEntryPlayer() const;
  static Cost GetRecruitCost(const Ref<Player>& player);

  // Recruits met in town: the offer of the tapped walker, declining it, and taking it.
  static void PeopleRecruit(const Ref<People>& people, Handle<PeopleEntityControl> pe);
  static void RecruitPeopleToNomalize();
  static void RecruitPeopleFromField();

  // The user's line-up: see TeamVal.
  static PlayerList MakeNoGameEnterList();
  static PlayerList MakeNoArbeitEnterList();
  static void PlayerToStandbyList(const Ref<Player>& player);
  static bool PlayerToEntryList(const Ref<Player>& player);
  static void RemovePlayerFromDefense(const Ref<Player>& player);
  static void RemovePlayerFromOffense(const Ref<Player>& player);
  static void MakeMatchPlayerList(PlayerList& entryList, PlayerList& standbyList);

  // Who is rested enough, and has waited long enough, for each activity.
  static PlayerList MakeSNSPlayerList();
  static PlayerList MakePrPlayerList();
  static PlayerList MakeADPlayerList();
  static PlayerList MakeResponsePlayerList();
  static PlayerList MakeTrainingPlayerList();
  static std::vector<Ref<SponsorVal>> MakeAdSponsorList();

  static std::string GetPlayTimeString(const Ref<Player>& player);
  static std::string GetAvailablePlayTimeString(const Ref<Player>& player);

  // How well a player suits a place; the grades run from 0 to 2.
  static float GetPosMatchScore(const Ref<Player>& player, PlayerPositionType pos);
  static int GetPosMatchGrade(const Ref<Player>& player, PlayerPositionType pos);
  static float GetBattingSeqScore(const Ref<Player>& player, int seqIndex);
  static int GetBattingSeqGrade(const Ref<Player>& player, int seqIndex);

  // How well an activity goes, from 0 to 4. Empty entries of a list are skipped, and nobody at all gives 0.
  static int ChmToGrade(float chm);
  static int CondToGrade(float cond);
  static int CondToGrade();  // By lot.
  static int GetSNSEffectGrade(const Ref<Player>& player);
  static int GetResEffectGrade(const Ref<Player>& player);
  static int GetPrEffectGrade(std::span<const Ref<Player>> players);
  static int GetAdEffectGrade(std::span<const Ref<Player>> players, const Ref<SponsorVal>& sponsor);
  static int GetTrainingEffectGrade(std::span<const Ref<Player>> players, const Training* training);
  static int GetTrainingEffectGrade(const Ref<Player>& player, const Training* training);

  // The houses' work.
  void CheckAndConsumeHouseEffect(int tick, const Ref<HouseVal>& houseVal);
  void GiftShopProcessing(const Ref<HouseVal>& houseVal);
  void CoinHouseProcessing(const Ref<HouseVal>& houseVal);
  static int64_t GetTotalGiftshopRevenue();
  bool IsSponsorAgreemented(const std::string& sponsorId) const;

  // The calendar. Months and days count from 0.
  int GetNextSuddenMatchTick(int tick) const;
  int GetNextSponsorAdTick(int tick) const;
  int GetNextPlayerSnsTick(int tick) const;
  // Whether one of those three events is due at that tick.
  bool CheckTimeClush(int tick) const;
  int GetCurrentLeagueStartWeekTick(int currentTick) const;
  int GetNextRegulartMatchTick(int currentTick) const;
  void GetNextRegularMatchDay(int currentTick, int& month, int& day) const;
  // 0 when that match is past.
  int GetFinalMatchTick(const Stage* stage, int currentTick, int offsetFormLast) const;
  void GetFinalMatchDay(const Stage* stage, int currentTick, int offsetFormLast, int& month, int& day) const;

  // The league and its schedule.
  static void RenewLeague(int stageNum);
  static std::vector<Pairing> GetLeagueMatchTable(int gameNumber, int size);
  // Answers whether the user's club is at home.
  static bool GetCurrentWeekRegularGame(int gameNumber, std::string& homeTeam, std::string& awayTeam);
  static std::vector<std::string> MakeTeamRank();
  // 1 for first place; -1 for a club outside the league.
  static int GetTeamRank(const std::string& teamID);
  static void MakeFriendlyGameList();
  // Regular and Friendly give their own stakes, Sudden the semi-final's, and the others none.
  static GameWithTeamCond MakeGameWithTeamCond(const std::string& oppTeam, GameType gameType, int order);
  static std::string GetSuddenFriendlyGame();
  static bool IsAvailableMatchReadyStep();
  static bool IsAvailableMatchStart();

  // Matches that are not played out.
  static int CalcTeamMatchPoint(const std::string& mainTeamID, const std::string& oppTeamID, int friendlyType);
  static std::string GetTeamMatchExpertRation(const std::string& mainTeamID, const std::string& oppTeamID,
                                              int friendlyType);
  static Ref<TeamVal> SimulateMatchAndGetWinner(Ref<TeamVal> team1, Ref<TeamVal> team2, Ref<TeamVal>& loserTeam);
  static void SimulateOtherTeamLeaguePoint(GameType gameType);
  static Ref<TeamVal> SimulateOtherBlockMatchAndGetWinner();
  static Ref<TeamVal> SimulateOtherBlockMatchAndGetWinner(const Ref<TeamVal>& team1, const Ref<TeamVal>& team2);
  static void MakeAutoPlayState();

  // The end of a match, and of a season.
  static void MatchEnd();
  static void MakeMatchEndBranchType();
  static void BranchMatchEnd();
  static void MatchEndRewardAds();
  static void MatchEndShowInter();
  static void NewSeason();

  // Before a match.
  static void InitGame();
  static void ResetGround();
  static void SelectPlayType();
  static void BranchTeamIsForfeiture();
  static void BranchIsEventMatch();
  static void BranchWinLose();
  static void PrepareMatchFaceIcon();
  static void PrepareFaceIcon();

  // During a match.
  static void NextInning();
  static void CheckInGameHitEvent();
  static void CheckInGameAgain();

  // The steps of an at-bat in the stadium.
  static void SetPlayballPlayer();
  static void SetBallPointer(bool b);
  static void AutoBallSpeedNType();
  static void AutoAlignBallPoint();
  static void StartAllPlayerIdle();
  static void StartPitching();
  static void BatterReady();
  static void BatterSwing();
  static void BatterMissSwing();
  static void CatcherCatch();

  // The flow in town.
  static void BranchTeamInfoSetuped();
  static void CheckReturnVisit();
  static void CheckNewSeason();
  static void BranchSceneIsMainField();
  static void MakePlayerPeopleFromTeam();
  static void SetInteriorInstallFlag(bool flag);
  static void SetBuildMode(bool mode);
  static void ShowBus();
  static void OutBus();
  static void LoadLeaderboardRank();

  // Notices.
  static void OnRegularGameOccur();
  static void OnSemiFinalGameOccur();
  static void OnFinalGameOccur();
  static void ModalWelcome();
  static void ModalNewSeason();
  static void ModalRetrySeason();
  static void ModalEventSuddenMatch();
  static void ModalEventAD();
  static void ModalEventSNS();
  static void ModelEventForcedRetirement();
  static void ModalEventReview();
  static void GotoReview();
  static void DontReview();
  static void ModalNoticePeakStatePlayer();
  static void ModalEventExitGame();
  static void ModalEventReqPeople();
  static void OpenTip();
  void GetPackage(const RewardPack& pack);

  // These answer the running tutorial's machine.
  static void BranchTuSponsorExist();
  static void BranchTuPrExist();
  static void CheckAndStartEquipTutorial();

 private:
  // The record of TycoonStateAD::selectedPeople while a recruit's offer is open.
  static inline Ref<People> recruitWalker;
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
