import { Plus } from 'lucide-react';
import { cornerDecorations } from '../../../frames/cornerDecorations';

export function DecorationsTab({ onCorner, onImport }: { onCorner(src: string): void; onImport(): void }) {
  return (
    <>
      <div className="section-heading">À poser sur l’image</div>
      <p className="sidebar-note">Cliquez sur une décoration, puis déplacez-la directement sur votre photo.</p>
      <div className="asset-grid">
        {cornerDecorations.map((corner) => (
          <button key={corner.src} type="button" className="asset-card" onClick={() => onCorner(corner.src)}>
            <span className="asset-thumb">
              <img src={corner.src} alt="" decoding="async" />
            </span>
            <span>{corner.label}</span>
          </button>
        ))}
      </div>
      <button type="button" className="import-more" onClick={onImport}>
        <Plus size={16} />
        Importer mon PNG
      </button>
    </>
  );
}
