// The name tables. Saved name codes index them: a row may be reworded, but never added, removed or moved.
#include "people/Character.h"

namespace VellPackage::Tycoon::Adoptor {

// Row 0 is 김 and row 86 is 황보; the last four rows are names of two syllables. The array's size is
// fixed by kLastNameCount: one row too many doesn't compile, but one too few does, and leaves an
// empty name at the end that MakeName can draw. In UTF-8 a syllable takes three bytes, so size()
// of a row is not its number of syllables.
const std::array<std::string_view, Character::kLastNameCount> Character::lastName = {
    "김", "이", "박", "최", "정", "강", "조", "윤", "장", "임", "한", "오",   "서",   "신",   "권",  "황", "안", "송",
    "류", "전", "홍", "고", "문", "양", "손", "배", "백", "허", "유", "남",   "심",   "노",   "하",  "곽", "성", "차",
    "주", "우", "구", "민", "진", "나", "지", "엄", "채", "원", "천", "방",   "공",   "현",   "함",  "변", "염", "여",
    "추", "도", "소", "석", "선", "설", "마", "길", "연", "위", "표", "명",   "기",   "반",   "라",  "왕", "금", "옥",
    "육", "인", "맹", "제", "모", "탁", "국", "어", "은", "편", "용", "남궁", "선우", "제갈", "황보"};

// Has the same length as lastName, so a code that is valid there is valid here, but the rows are
// no translations: code 0 is 김 in one and Abbott in the other, and code 86 is 황보 and Young. The
// alphabetical order is only a convenience for the reader. Names are found by position alone, so a
// reworded row may break the order, while sorting the table again would rename existing
// characters.
const std::array<std::string_view, Character::kLastNameCount> Character::lastName_en = {
    "Abbott", "Adams",  "Alvarez",  "Anderson", "Bailey",   "Baker",  "Barnes", "Bell",    "Bennett", "Brooks",
    "Bryant", "Burke",  "Campbell", "Carter",   "Castillo", "Chen",   "Clark",  "Coleman", "Collins", "Cooper",
    "Cruz",   "Dawson", "Diaz",     "Dixon",    "Doyle",    "Ellis",  "Evans",  "Fisher",  "Fleming", "Flores",
    "Foster", "Garcia", "Gibson",   "Gordon",   "Grant",    "Gray",   "Hale",   "Harper",  "Hayes",   "Holt",
    "Hughes", "Ito",    "Jensen",   "Keller",   "Kelly",    "Khan",   "Lane",   "Larson",  "Lopez",   "Marsh",
    "Mason",  "Meyer",  "Mills",    "Moore",    "Morgan",   "Murphy", "Nash",   "Nguyen",  "Novak",   "Okafor",
    "Olsen",  "Ortiz",  "Palmer",   "Parker",   "Patel",    "Perry",  "Porter", "Quinn",   "Reed",    "Reyes",
    "Rivera", "Rossi",  "Santos",   "Sato",     "Shaw",     "Silva",  "Stone",  "Sutton",  "Torres",  "Turner",
    "Vega",   "Walsh",  "Ward",     "Webb",     "Wells",    "Wood",   "Young"};

// Used for every gender code other than kFemale. Rows run from 0, 민준, to 276, 용우, with fourteen to
// a full line here, so the second line starts at 14 with 서호. Together with last name 0 that code
// spells 김서호. When a row is reworded, the new name appears at once for all characters who hold its
// code, because they store the number and not the text.
const std::array<std::string_view, Character::kMaleNameCount> Character::firstNameM = {
    "민준", "민재", "민수", "민호", "민성", "민규", "민혁", "민우", "민찬", "민기", "민철", "서준", "서진", "서우",
    "서호", "서원", "도윤", "도훈", "도영", "도하", "도준", "도겸", "도원", "예준", "예성", "예담", "시우", "시윤",
    "시후", "시원", "시온", "시현", "시완", "하람", "하진", "하민", "하랑", "지호", "지훈", "지후", "지환", "지한",
    "지안", "지완", "지혁", "지웅", "지석", "지운", "주원", "주환", "주혁", "주안", "주영", "주형", "주완", "준우",
    "준서", "준혁", "준호", "준수", "준희", "준성", "준형", "준석", "준기", "준하", "현준", "현수", "현서", "현민",
    "현석", "현호", "현성", "현진", "현빈", "현식", "건우", "건호", "건희", "건영", "건후", "우진", "우현", "우성",
    "우주", "우석", "우찬", "우영", "우혁", "선우", "선재", "선규", "연우", "연준", "연호", "연수", "유준", "유찬",
    "유빈", "유성", "정우", "정민", "정현", "정훈", "정호", "정후", "정수", "정빈", "정원", "정욱", "정혁", "승우",
    "승현", "승민", "승준", "승원", "승훈", "승환", "승찬", "승재", "승빈", "승기", "은우", "은호", "은성", "은준",
    "은석", "태윤", "태민", "태현", "태양", "태준", "태훈", "태영", "태환", "태우", "태성", "태경", "태오", "재윤",
    "재원", "재민", "재현", "재훈", "재하", "재영", "재혁", "재준", "재우", "재희", "재석", "재욱", "동현", "동하",
    "동욱", "동훈", "동혁", "동민", "동준", "동우", "동규", "동주", "동원", "성현", "성준", "성훈", "성호", "성빈",
    "성우", "성진", "성수", "성재", "성찬", "성환", "성욱", "진우", "진호", "진혁", "진수", "진영", "진욱", "진서",
    "진규", "영준", "영민", "영호", "영훈", "영재", "영진", "영수", "영찬", "영환", "영석", "영광", "상현", "상우",
    "상훈", "상윤", "상준", "상혁", "상호", "상원", "상진", "상욱", "경수", "경훈", "경호", "경준", "경환", "경태",
    "규민", "규현", "규진", "규태", "규원", "수호", "수현", "수혁", "수환", "수민", "원준", "원우", "원석", "원빈",
    "원호", "원재", "윤호", "윤우", "윤재", "윤찬", "윤석", "찬영", "찬우", "찬희", "찬민", "찬호", "찬혁", "창현",
    "창우", "창훈", "창호", "종현", "종민", "종훈", "종혁", "종호", "종윤", "형준", "형우", "형석", "형진", "형민",
    "호준", "호영", "호성", "호연", "호윤", "기현", "기훈", "기태", "기범", "기준", "대현", "대호", "대영", "대훈",
    "대성", "세훈", "세준", "세찬", "세진", "세윤", "용준", "용현", "용훈", "용호", "용우"};

// Shares its codes with firstNameM: 14 is 서호 there and Amir here, so the man with codes 14 and 0
// is 김서호 in Korean and Amir Abbott in every other language. LatinName puts the first name in front
// and a space between, so the rows need none of their own. The order is only roughly alphabetical,
// as Graham before Grady shows, and nothing relies on it.
const std::array<std::string_view, Character::kMaleNameCount> Character::firstnameM_en = {
    "Aaron",   "Abe",    "Abel",   "Adam",   "Adrian", "Aiden",   "Alan",    "Albert",  "Alec",   "Alex",   "Alfie",
    "Ali",     "Allen",  "Alvin",  "Amir",   "Amos",   "Andre",   "Andy",    "Anton",   "Archie", "Arlo",   "Arnold",
    "Arthur",  "Asher",  "Austin", "Axel",   "Barry",  "Basil",   "Beau",    "Ben",     "Benny",  "Bernie", "Bert",
    "Billy",   "Blake",  "Boris",  "Brad",   "Brady",  "Brent",   "Brett",   "Brian",   "Brody",  "Bruce",  "Bruno",
    "Bryce",   "Caleb",  "Calvin", "Carl",   "Carlos", "Casey",   "Cecil",   "Cedric",  "Chase",  "Chris",  "Clark",
    "Clay",    "Cliff",  "Clint",  "Clyde",  "Cody",   "Colby",   "Cole",    "Colin",   "Connor", "Conrad", "Corey",
    "Craig",   "Curtis", "Cyrus",  "Dale",   "Dan",    "Danny",   "Dante",   "Darius",  "Darren", "Dave",   "Dean",
    "Dennis",  "Derek",  "Devin",  "Dexter", "Diego",  "Dion",    "Dominic", "Don",     "Doug",   "Drew",   "Duncan",
    "Dustin",  "Dylan",  "Earl",   "Eddie",  "Edgar",  "Edwin",   "Eli",     "Elias",   "Elliot", "Elmer",  "Emil",
    "Emmett",  "Enzo",   "Eric",   "Ernie",  "Ethan",  "Evan",    "Ezra",    "Fabian",  "Felix",  "Finn",   "Floyd",
    "Frank",   "Fred",   "Gabe",   "Gary",   "Gavin",  "Gene",    "George",  "Gilbert", "Glenn",  "Graham", "Grady",
    "Greg",    "Hank",   "Hans",   "Harold", "Harry",  "Harvey",  "Hector",  "Henry",   "Hiro",   "Homer",  "Howard",
    "Hugh",    "Hugo",   "Ian",    "Isaac",  "Ivan",   "Jack",    "Jacob",   "Jamal",   "James",  "Jared",  "Jason",
    "Jasper",  "Javier", "Jay",    "Jeff",   "Jerry",  "Jesse",   "Jim",     "Joel",    "Joey",   "John",   "Jonah",
    "Jorge",   "Jose",   "Juan",   "Jude",   "Julian", "Justin",  "Kai",     "Karl",    "Keith",  "Ken",    "Kenji",
    "Kevin",   "Kirk",   "Kofi",   "Kurt",   "Kyle",   "Lance",   "Larry",   "Lars",    "Leo",    "Levi",   "Lewis",
    "Liam",    "Lionel", "Lloyd",  "Logan",  "Louis",  "Lucas",   "Luis",    "Luke",    "Malik",  "Marco",  "Marcus",
    "Mario",   "Mark",   "Martin", "Marvin", "Matt",   "Max",     "Micah",   "Miguel",  "Mike",   "Miles",  "Milo",
    "Mitch",   "Nate",   "Neil",   "Nelson", "Nick",   "Nico",    "Noah",    "Noel",    "Nolan",  "Norman", "Omar",
    "Oscar",   "Otis",   "Otto",   "Owen",   "Pablo",  "Patrick", "Paul",    "Pedro",   "Percy",  "Pete",   "Phil",
    "Quentin", "Rafael", "Ralph",  "Ramon",  "Randy",  "Raul",    "Ray",     "Reggie",  "Rex",    "Rhys",   "Ricky",
    "Rob",     "Rocco",  "Roger",  "Roland", "Roman",  "Ron",     "Rory",    "Ross",    "Roy",    "Ruben",  "Rudy",
    "Russ",    "Sam",    "Saul",   "Scott",  "Sean",   "Seth",    "Shane",   "Silas",   "Simon",  "Stan",   "Steve",
    "Stuart",  "Ted",    "Terry",  "Theo",   "Tim",    "Toby",    "Todd",    "Tony",    "Travis", "Trent",  "Trevor",
    "Troy",    "Tyler",  "Victor", "Vince",  "Wade",   "Walter",  "Warren",  "Wayne",   "Wesley", "Will",   "Wyatt",
    "Xavier",  "Zack"};

// A code means nothing without the gender. This table ends at 99, 혜진, while the men's goes on to
// 276, so 150 is a valid first name for a man, but IsNameCode refuses it for a woman and at()
// would throw. Some names stand in both tables under different codes: 서진 is 5 here and 12 among
// the men. Changing the gender of an existing character therefore changes the name too, and may
// leave the code out of range.
const std::array<std::string_view, Character::kFemaleNameCount> Character::firstNameF = {
    "서연", "서윤", "서현", "서영", "서아", "서진", "서희", "서은", "지우", "지민", "지유", "지윤", "지아",
    "지원", "지안", "지은", "지현", "지수", "지연", "지영", "지혜", "지효", "하은", "하윤", "하린", "하영",
    "하연", "하율", "하나", "민서", "민지", "민주", "민경", "민정", "민아", "민희", "윤서", "윤아", "윤지",
    "윤희", "윤하", "채원", "채은", "채윤", "채린", "채아", "채영", "수아", "수빈", "수연", "수현", "수진",
    "수정", "수지", "다은", "다인", "다연", "다현", "다빈", "다희", "다솜", "예은", "예린", "예원", "예진",
    "예나", "예서", "예지", "예빈", "소율", "소윤", "소연", "소은", "소희", "소영", "소현", "소미", "유진",
    "유나", "유주", "유빈", "유정", "유리", "은서", "은채", "은지", "은우", "은비", "은별", "가은", "가윤",
    "가현", "가영", "나은", "나연", "나윤", "나래", "혜원", "혜린", "혜진"};

// Goes with firstNameF row by row: code 12 is 지아 there and Beth here, and with last name 1 that
// makes 이지아 or Beth Adams. Both tables take their size from kFemaleNameCount, which also bounds
// the draw in MakeName and the check in IsNameCode, so the two must keep the same number of filled
// rows. As in the other tables, the rows are views of string literals, which live as long as the
// program, so nothing has to own or free them.
const std::array<std::string_view, Character::kFemaleNameCount> Character::firstNameF_en = {
    "Abby",  "Ada",    "Alice",  "Alma",   "Amber",  "Amy",   "Anna",   "April",  "Aria",  "Audrey", "Ava",   "Bella",
    "Beth",  "Bianca", "Bonnie", "Brooke", "Callie", "Carla", "Carmen", "Cleo",   "Chloe", "Claire", "Cora",  "Daisy",
    "Dana",  "Daphne", "Dora",   "Eden",   "Elena",  "Eliza", "Ella",   "Ellie",  "Emily", "Emma",   "Erin",  "Esme",
    "Eva",   "Faith",  "Fiona",  "Flora",  "Freya",  "Gemma", "Gina",   "Grace",  "Greta", "Hana",   "Hazel", "Heidi",
    "Holly", "Hope",   "Imani",  "Iris",   "Isla",   "Ivy",   "Jade",   "Jenna",  "Jill",  "Josie",  "Joy",   "Julia",
    "June",  "Kate",   "Kira",   "Lara",   "Laura",  "Leah",  "Lily",   "Lola",   "Lucy",  "Luna",   "Maya",  "Megan",
    "Mia",   "Molly",  "Nadia",  "Naomi",  "Nina",   "Nora",  "Olive",  "Paige",  "Penny", "Piper",  "Polly", "Priya",
    "Rita",  "Rosa",   "Ruby",   "Sadie",  "Sally",  "Sara",  "Sofia",  "Stella", "Tara",  "Tess",   "Vera",  "Violet",
    "Wendy", "Willow", "Yuki",   "Zoe"};

}  // namespace VellPackage::Tycoon::Adoptor
