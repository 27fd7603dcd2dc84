import { CircleHelp, ImagePlus, Redo2, Sparkles, Type, Undo2 } from 'lucide-react';
import { memo } from 'react';
import type { ExportFormat } from '../../shell/exportCanvas';
import { decorationExportFormats } from '../exportSteps';
import { formatListOf, type DecorationProject, type Orientation } from '../model';
import type { CommandId } from '../commands';

interface Props {
  /** The page's format label and orientation: all the toolbar shows of the document. */
  pageLabel: DecorationProject['page']['label'];
  orientation: Orientation;
  exportFormat: ExportFormat;
  canUndo: boolean;
  canRedo: boolean;
  onAddPhoto(): void;
  onAddDecoration(): void;
  run(id: CommandId): void;
  onFormat(name: string): void;
  onOrientation(orientation: Orientation): void;
  onExportFormat(format: ExportFormat): void;
  onUndo(): void;
  onRedo(): void;
  onHelp(): void;
}

const orientationButtons: readonly { value: Orientation; label: string }[] = [
  { value: 'portrait', label: '▯ Portrait' },
  { value: 'paysage', label: '▭ Paysage' },
];

/** Drawn again only when what it shows changes, not at every edit of the page. */
export const Toolbar = memo(function Toolbar(props: Props) {
  const formats = formatListOf(props.pageLabel);
  return (
    <div className="toolbar">
      <div className="toolbar-group">
        <button type="button" className="tool-primary" onClick={props.onAddPhoto}>
          <ImagePlus size={19} />
          Ajouter une photo
        </button>
        <button type="button" onClick={() => props.run('addText')}>
          <Type size={18} />
          Texte
        </button>
        <button type="button" onClick={props.onAddDecoration}>
          <Sparkles size={18} />
          Ma décoration
        </button>
      </div>
      <span className="toolbar-separator" />
      <div className="toolbar-group">
        <label>
          Format{' '}
          <select value={formats.shown} onChange={(e) => props.onFormat(e.target.value)}>
            {formats.entries.map((name) => (
              <option key={name} value={name}>
                {name}
              </option>
            ))}
          </select>
        </label>
        <div className="segmented">
          {orientationButtons.map((o) => (
            <button
              key={o.value}
              type="button"
              className={props.orientation === o.value ? 'active' : undefined}
              onClick={() => props.onOrientation(o.value)}
            >
              {o.label}
            </button>
          ))}
        </div>
      </div>
      <span className="toolbar-separator" />
      <div className="toolbar-group">
        <label>
          Exporter en{' '}
          <select value={props.exportFormat} onChange={(e) => props.onExportFormat(e.target.value as ExportFormat)}>
            {decorationExportFormats.map((f) => (
              <option key={f.value} value={f.value}>
                {f.label}
              </option>
            ))}
          </select>
        </label>
        <span className="dpi">300 DPI</span>
      </div>
      <div className="toolbar-right">
        <button type="button" title="Annuler (Ctrl+Z)" disabled={!props.canUndo} onClick={props.onUndo}>
          <Undo2 size={18} />
        </button>
        <button type="button" title="Rétablir (Ctrl+Y)" disabled={!props.canRedo} onClick={props.onRedo}>
          <Redo2 size={18} />
        </button>
        <button type="button" title="Aide" onClick={props.onHelp}>
          <CircleHelp size={19} />
        </button>
      </div>
    </div>
  );
});
