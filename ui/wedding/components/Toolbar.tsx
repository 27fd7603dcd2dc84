// The toolbar: paper, orientation, export format, and the history pair.
import { Redo2, Undo2 } from 'lucide-react';
import type { ExportFormat } from '../../shell/exportCanvas';
import { weddingPapers } from '../model/papers';
import type { WeddingState } from '../state';
import { exportFormats } from '../texts';
import type { WeddingActions } from '../useWedding';

interface Props {
  state: WeddingState;
  actions: WeddingActions;
  canUndo: boolean;
  canRedo: boolean;
}

const orientations = [
  { value: 'portrait', label: '▯ Portrait' },
  { value: 'paysage', label: '▭ Paysage' },
] as const;

export function Toolbar({ state, actions, canUndo, canRedo }: Props) {
  const { doc } = state;
  return (
    <div className="wedding-toolbar">
      <label>
        Papier
        <select value={doc.paper} onChange={(e) => actions.changePaper(e.target.value)}>
          {weddingPapers.map((paper) => (
            <option key={paper.label} value={paper.label}>
              {paper.label}
            </option>
          ))}
        </select>
      </label>
      <div className="wedding-orientation">
        {orientations.map((o) => (
          <button
            key={o.value}
            type="button"
            className={doc.orientation === o.value ? 'active' : undefined}
            onClick={() => actions.changePaper(doc.paper, o.value)}
          >
            {o.label}
          </button>
        ))}
      </div>
      <label>
        Export
        <select value={state.exportFormat} onChange={(e) => actions.setSettings({ exportFormat: e.target.value as ExportFormat })}>
          {exportFormats.map((f) => (
            <option key={f.value} value={f.value}>
              {f.label}
            </option>
          ))}
        </select>
      </label>
      <span>300 DPI</span>
      <div className="wedding-undo">
        <button type="button" title="Annuler" disabled={!canUndo} onClick={actions.undo}>
          <Undo2 size={17} />
        </button>
        <button type="button" title="Rétablir" disabled={!canRedo} onClick={actions.redo}>
          <Redo2 size={17} />
        </button>
      </div>
    </div>
  );
}
