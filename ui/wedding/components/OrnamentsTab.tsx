// The "Décor" tab: the six built-in ornaments and the import of one's own.
import { ImagePlus } from 'lucide-react';
import { weddingOrnaments } from '../model/ornaments';
import type { Wedding } from '../useWedding';

export function OrnamentsTab({ wedding, onImport }: { wedding: Wedding; onImport(): void }) {
  const { actions } = wedding;
  return (
    <>
      <p className="wedding-small">Cliquez pour ajouter. Chaque ornement se déplace et se redimensionne sur le faire-part.</p>
      <div className="wedding-border-grid">
        {weddingOrnaments.map((o) => (
          <button key={o.src} type="button" onClick={() => actions.addOrnament(o.src)}>
            <span className="wedding-border-thumb">
              <img src={o.src} alt="" loading="lazy" decoding="async" />
            </span>
            <span>{o.name}</span>
          </button>
        ))}
      </div>
      <button type="button" className="wedding-add" onClick={onImport}>
        <ImagePlus size={15} /> Importer un ornement
      </button>
    </>
  );
}
