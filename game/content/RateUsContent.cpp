// The rate-us popup as an object tree.
#include "game/content/RateUsContent.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/assets/AssetError.h"
#include "engine/core/World.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/DOTWeenIDsBase.h"
#include "game/ui/rateus/InteractionManager.h"
#include "game/ui/rateus/RateUsPopUp.h"

namespace ZR::Game::Content {
namespace {

using Engine::GameObject;
using Engine::RectTransform;
using Engine::Vector2;
using ZandrelSDKSlim::RateUsData;
using ZandrelSDKSlim::RateUsPopUp;
using ZandrelSDKSlim::RateUsPopupSchema;

// BuildRateUsPopup centres the row by subtracting 2.0f, the middle index of five, so a change of
// this count has to change that number too.
constexpr int kStarCount = 5;
constexpr float kStarSize = 84.0f;
// Five stars and four gaps take 5 * 84 + 4 * 16 = 484 units, which fits the 560 wide row.
constexpr float kStarGap = 16.0f;

// Adds a child anchored at its parent's middle, so i_Position is an offset from there and i_Size
// is the real size, whatever the parent measures.
RectTransform& Place(GameObject& i_Parent, std::string i_Name, Vector2 i_Position, Vector2 i_Size) {
  GameObject& object = i_Parent.world().CreateGameObject(std::move(i_Name), &i_Parent);
  RectTransform& rect = RectTransform::Ensure(object);
  rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rect.SetSizeDelta(i_Size);
  rect.SetAnchoredPosition(i_Position);
  return rect;
}

// The text takes no raycasts, so a tap on a button's label reaches the button behind it.
Engine::Text& Caption(GameObject& i_Object, const std::string& i_Text, int i_Size) {
  Engine::Text& text = i_Object.AddComponent<Engine::Text>();
  text.SetText(i_Text);
  text.SetFontSize(i_Size);
  text.SetAlignment(Engine::TextAnchor::MiddleCenter);
  text.SetFontStyle(Engine::FontStyle::Bold);
  text.SetRaycastTarget(false);
  return text;
}

// Plain pointers to components owned by their game objects, used only while the popup is being put
// together; what outlives the build is kept in RateUsHandles as refs.
struct BuiltButton {
  Engine::Button* Button;
  Engine::Image* Background;
  Engine::Text* Label;
};

// The image and the button share one object, and the label is a child of the same size. All three
// parts come back because the yes button's background and label are handed on to the popup.
BuiltButton MakeButton(GameObject& i_Parent, std::string i_Name, Vector2 i_Position, Vector2 i_Size,
                       Engine::Color i_Color, const std::string& i_Caption) {
  RectTransform& rect = Place(i_Parent, std::move(i_Name), i_Position, i_Size);
  Engine::Image& background = rect.gameObject().AddComponent<Engine::Image>();
  background.SetColor(i_Color);
  Engine::Button& button = rect.gameObject().AddComponent<Engine::Button>();
  RectTransform& labelRect = Place(rect.gameObject(), "Label", {0.0f, 0.0f}, i_Size);
  Engine::Text& label = Caption(labelRect.gameObject(), i_Caption, 40);
  return {&button, &background, &label};
}

std::shared_ptr<const Engine::Sprite> Picture(const std::string& i_Name, Vector2 i_Size) {
  // A named stand-in picture without pixels: the tint draws it.
  return std::make_shared<const Engine::Sprite>(i_Name, i_Size.x, i_Size.y);
}

// Turns one theme from the data into the shared object the popup works with. The sizes given for
// the panel, title and star pictures repeat those of the rectangles in BuildRateUsPopup, so they
// should change together.
std::shared_ptr<const RateUsPopupSchema> MakeSchema(
    const ZandrelSDKSlim::RateUsSchemaData& i_Data) {
  auto schema = std::make_shared<RateUsPopupSchema>();
  schema->Name = i_Data.Name;
  schema->PanelBg = Picture(i_Data.PanelBg.Sprite, {600.0f, 560.0f});
  schema->PanelBgTint = i_Data.PanelBg.Tint;
  schema->TitleBg = Picture(i_Data.TitleBg.Sprite, {600.0f, 110.0f});
  schema->TitleBgTint = i_Data.TitleBg.Tint;
  schema->TitleTextColor = i_Data.TitleTextColor;
  schema->StarOn = Picture(i_Data.StarOn.Sprite, {kStarSize, kStarSize});
  schema->StarOnTint = i_Data.StarOn.Tint;
  schema->StarOff = Picture(i_Data.StarOff.Sprite, {kStarSize, kStarSize});
  schema->StarOffTint = i_Data.StarOff.Tint;
  schema->YesButtonBg = Picture(i_Data.YesButtonBg.Sprite, {240.0f, 96.0f});
  schema->YesButtonBgTint = i_Data.YesButtonBg.Tint;
  schema->YesButtonTextColor = i_Data.YesButtonTextColor;
  return schema;
}

}  // namespace

RateUsData LoadRateUsData(const Engine::Assets& i_Assets) {
  RateUsData data = i_Assets.Load<RateUsData>(RateUsData::kAssetPath);
  // The index can only be checked against the list once both are loaded. Two schemas allow 0 and
  // 1; an index of 2 throws, an empty list always throws, and a negative index is cast to a huge
  // number and throws as well.
  if (static_cast<std::size_t>(data.SelectedSchema) >= data.Schemas.size()) {
    throw Engine::AssetError(RateUsData::kAssetPath, "/SelectedSchema",
                             "names schema " + std::to_string(data.SelectedSchema) + " of " +
                                 std::to_string(data.Schemas.size()));
  }
  return data;
}

// Builds from the back to the front: backdrop, rays, panel, then what lies on the panel. The
// components are wired up last, when everything they point to exists. i_Data.SelectedSchema must
// be a valid index, as LoadRateUsData ensures, because it is used here without another check.
RateUsHandles BuildRateUsPopup(GameObject& i_Parent, const RateUsData& i_Data) {
  Engine::World& world = i_Parent.world();
  RateUsHandles handles;

  GameObject& root = world.CreateGameObject("RateUsPopup", &i_Parent);
  RectTransform& rootRect = RectTransform::Ensure(root);
  // Anchors at opposite corners with a size delta of zero make the root cover exactly its parent.
  rootRect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  rootRect.SetSizeDelta({0.0f, 0.0f});
  // Hidden before anything wakes: the popup opens by activating its root.
  root.SetActive(false);
  // The dim backdrop also takes the taps meant for what lies under the popup.
  root.AddComponent<Engine::Image>().SetColor(i_Data.DimColor);

  // Rays turning slowly behind the panel, in real time; their tween id spares them from every
  // kill-all of a game reset.
  RectTransform& raysRect = Place(root, "Rays", {0.0f, 40.0f}, {900.0f, 900.0f});
  Engine::Image& rays = raysRect.gameObject().AddComponent<Engine::Image>();
  rays.SetColor(i_Data.RaysColor);
  rays.SetRaycastTarget(false);
  // One loop is a quarter turn, and Incremental starts each loop where the last ended, so four
  // make a full turn: 8 seconds per turn gives 2 seconds per loop. The linear ease keeps the speed
  // even across the joins.
  Engine::Tweening::LocalRotate(raysRect.transform(), {0.0f, 0.0f, -90.0f},
                                i_Data.RaysSecondsPerTurn / 4.0f)
      .SetRelative()
      .SetEase(Engine::Tweening::Ease::Linear)
      .SetLoops(-1, Engine::Tweening::LoopType::Incremental)
      .SetUpdate(true)
      .SetId(ZandrelSDKSlim::DOTWeenIDsBase::RateUsRays);

  RectTransform& panelRect = Place(root, "Panel", {0.0f, 40.0f}, {600.0f, 560.0f});
  Engine::Image& panel = panelRect.gameObject().AddComponent<Engine::Image>();
  GameObject& panelObject = panelRect.gameObject();
  // The title bar sits flush with the panel's top edge: 225 plus half of 110 is 280, half the
  // panel's height of 560.
  RectTransform& titleRect = Place(panelObject, "TitleBg", {0.0f, 225.0f}, {600.0f, 110.0f});
  Engine::Image& titleBg = titleRect.gameObject().AddComponent<Engine::Image>();
  titleBg.SetRaycastTarget(false);
  RectTransform& titleTextRect =
      Place(titleRect.gameObject(), "Title", {0.0f, 0.0f}, {580.0f, 100.0f});
  Engine::Text& title = Caption(titleTextRect.gameObject(), i_Data.Title, 48);
  RectTransform& questionRect = Place(panelObject, "Question", {0.0f, 110.0f}, {560.0f, 70.0f});
  Caption(questionRect.gameObject(), i_Data.Question, 36);

  // The stars are the only children of their row, so each one's sibling index is its star.
  RectTransform& starsRect = Place(panelObject, "Stars", {0.0f, 10.0f}, {560.0f, kStarSize});
  std::vector<Engine::Ref<Engine::Image>> stars;
  for (int i = 0; i < kStarCount; ++i) {
    // One step is 84 + 16 = 100, so the stars stand at -200, -100, 0, 100 and 200, centred on the
    // row.
    const float x = (static_cast<float>(i) - 2.0f) * (kStarSize + kStarGap);
    RectTransform& starRect = Place(starsRect.gameObject(), "Star" + std::to_string(i + 1),
                                    {x, 0.0f}, {kStarSize, kStarSize});
    Engine::Image& star = starRect.gameObject().AddComponent<Engine::Image>();
    Engine::Button& button = starRect.gameObject().AddComponent<Engine::Button>();
    // The images and the buttons go into two lists in the same order, so one index means the same
    // star in both.
    stars.emplace_back(star);
    handles.Stars.emplace_back(button);
  }

  // The three buttons are 170 wide and 190 apart, which leaves gaps of 20. Their outer edges at
  // -275 and 275 stay inside the panel's half width of 300.
  const BuiltButton later =
      MakeButton(panelObject, "RateUsLater", {-190.0f, -180.0f}, {170.0f, 96.0f},
                 {0.45f, 0.47f, 0.52f, 1.0f}, i_Data.LaterCaption);
  const BuiltButton no = MakeButton(panelObject, "RateUsNo", {0.0f, -180.0f}, {170.0f, 96.0f},
                                    {0.8f, 0.3f, 0.3f, 1.0f}, i_Data.NoCaption);
  // White, unlike the fixed colours of the other two, because this button's colour belongs to the
  // theme (YesButtonBgTint).
  const BuiltButton yes = MakeButton(panelObject, "RateUsYes", {190.0f, -180.0f}, {170.0f, 96.0f},
                                     Engine::Color::white(), i_Data.YesCaption);

  // The root is still inactive here, so the popup gets all its fields before it can wake.
  RateUsPopUp& popup = root.AddComponent<RateUsPopUp>();
  popup.ButtonLater = later.Button;
  popup.ButtonNo = no.Button;
  popup.ButtonYes = yes.Button;
  popup.CanvasRoot = &root;
  for (const ZandrelSDKSlim::RateUsSchemaData& schema : i_Data.Schemas) {
    popup.Schemas.push_back(MakeSchema(schema));
  }
  // Shares the object already in the list instead of building a second one, so the popup and the
  // manager below hold the very same schema.
  popup.SelectedSchema = popup.Schemas[static_cast<std::size_t>(i_Data.SelectedSchema)];
  popup.StarsOnByDefault = i_Data.StarsOnByDefault;
  popup.PanelBg = &panel;
  popup.TitleBg = &titleBg;
  popup.TitleText = &title;
  popup.Stars = stars;
  popup.StarsButtons = handles.Stars;
  popup.YesButtonBg = yes.Background;
  popup.YesButtonTextColor = yes.Label;
  // Must come after the selected schema, the images and the texts have been assigned above, since
  // those are what it works on.
  popup.ApplySchema();

  // Created without a parent, apart from the popup's tree, so hiding the popup's root does not
  // switch the manager off.
  GameObject& managerObject = world.CreateGameObject("InteractionManager");
  auto& manager = managerObject.AddComponent<ZandrelSDKSlim::InteractionManager>();
  manager.RateUsPopup = &popup;
  manager.SetSelectedSchema(popup.SelectedSchema);

  // The star handles were already filled in the loop above; the rest are set here.
  handles.Manager = &manager;
  handles.Popup = &popup;
  handles.Root = &root;
  handles.Rays = &raysRect.gameObject();
  handles.Later = later.Button;
  handles.No = no.Button;
  handles.Yes = yes.Button;
  return handles;
}

}  // namespace ZR::Game::Content
