/*
 * Shows a two-point line on execute and hides it on reset. The end points are read once per run,
 * so the line does not follow them if they move afterwards.
 */
#include "combat/visuals/CombatDrawLineExecution.h"

#include "combat/CombatFields.h"
#include "combat/CombatTransformPointGetter.h"
#include "platform/render/LineRenderer.h"

namespace CombatConstructionSystem {

void CombatDrawLineExecution::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatDrawLineExecution>(registry, "CombatDrawLineExecution")
        .Execution()
        .Ref("_lineRenderer", &CombatDrawLineExecution::_lineRenderer)
        .Ref("startPointGetter", &CombatDrawLineExecution::startPointGetter)
        .Ref("endPointGetter", &CombatDrawLineExecution::endPointGetter);
}

void CombatDrawLineExecution::Awake() {
    CombatExecution::Awake();
    // Keeps the line hidden until the first execute, whatever its authored state.
    if (auto* line = _lineRenderer.Get()) line->SetEnabled(false);
}

void CombatDrawLineExecution::OnExecute() {
    auto* line = _lineRenderer.Get();
    if (!line) return;
    line->SetEnabled(true);
    // The count is set before the positions so that indices 0 and 1 exist.
    line->SetPositionCount(2);
    // A missing getter skips only its own end, leaving that position as the renderer has it; the
    // line is still shown.
    if (auto* p = startPointGetter.Get()) line->SetPosition(0, p->Point());
    if (auto* p = endPointGetter.Get()) line->SetPosition(1, p->Point());
}

void CombatDrawLineExecution::OnReset() {
    if (auto* line = _lineRenderer.Get()) line->SetEnabled(false);
}

}  // namespace CombatConstructionSystem
